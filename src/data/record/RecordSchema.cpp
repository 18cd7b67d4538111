#include "data/record/RecordSchema.h"

namespace recordschema {

namespace {

// Version 1. Days are ISO dates (they sort as text). A child keeps its row, and so
// its identity, through renames; removing one only sets a flag. A seat of a game is
// a child or a visitor's nickname (child_id NULL). Answers are keyed by game,
// player, word and try, so that a child's answers of a game are one range of the key.
constexpr const char *kFirst = R"sql(
CREATE TABLE classes(
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL);
CREATE TABLE children(
  id INTEGER PRIMARY KEY,
  class_id INTEGER NOT NULL REFERENCES classes(id),
  name TEXT NOT NULL,
  removed INTEGER NOT NULL DEFAULT 0);
CREATE INDEX children_of_class ON children(class_id, name);
CREATE TABLE attendance(
  child_id INTEGER NOT NULL REFERENCES children(id),
  day TEXT NOT NULL,
  seated INTEGER NOT NULL DEFAULT 0,
  by_hand INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(child_id, day)) WITHOUT ROWID;
CREATE TABLE games(
  id INTEGER PRIMARY KEY,
  class_id INTEGER NOT NULL REFERENCES classes(id),
  day TEXT NOT NULL,
  started_ms INTEGER NOT NULL,
  kind INTEGER NOT NULL,
  mode INTEGER NOT NULL,
  reference TEXT NOT NULL,
  text TEXT NOT NULL,
  teams TEXT NOT NULL,
  finished INTEGER NOT NULL DEFAULT 0);
CREATE INDEX games_of_class ON games(class_id, day);
CREATE TABLE seats(
  game_id INTEGER NOT NULL REFERENCES games(id),
  player INTEGER NOT NULL,
  child_id INTEGER REFERENCES children(id),
  nickname TEXT NOT NULL,
  team INTEGER NOT NULL,
  points INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(game_id, player)) WITHOUT ROWID;
CREATE INDEX seats_of_child ON seats(child_id) WHERE child_id IS NOT NULL;
CREATE TABLE answers(
  game_id INTEGER NOT NULL REFERENCES games(id),
  player INTEGER NOT NULL,
  word INTEGER NOT NULL,
  attempt INTEGER NOT NULL,
  tile INTEGER NOT NULL,
  mark INTEGER NOT NULL,
  ms INTEGER NOT NULL,
  points INTEGER NOT NULL,
  PRIMARY KEY(game_id, player, word, attempt)) WITHOUT ROWID;
CREATE TABLE settings(
  key TEXT PRIMARY KEY,
  value) WITHOUT ROWID;
)sql";

} // namespace

QList<const char *> migrations()
{
    return {kFirst};
}

} // namespace recordschema
