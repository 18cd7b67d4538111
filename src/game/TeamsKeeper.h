#pragma once

#include "data/TeamsFile.h"

#include <QObject>
#include <QString>

class TeamBoard;
class Teams;

// Keeps a class's teams and totals between runs in a file beside the question
// files: read once when the game screen opens (two to six teams put team mode on),
// written whenever the teams or their totals change. A write that fails leaves the
// former file whole and the game as it is; nothing is said during a lesson.
class TeamsKeeper : public QObject {
    Q_OBJECT
  public:
    TeamsKeeper(TeamBoard &board, QString path, QObject *parent = nullptr);

    // What the board holds, as the file keeps it (no teams while team mode is off).
    TeamRecords records() const;

  private:
    static TeamRecords recordsOf(bool on, const Teams &teams);
    void save(bool on, const Teams &teams);

    TeamBoard &m_board;
    QString m_path;
    TeamRecords m_saved;
};
