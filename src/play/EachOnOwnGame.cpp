/*
 * Runs the game on its clock seam: every public entry point first calls catchUp(), which replays
 * each close, send or finish that is due up to now, so the state matches the clock before any
 * change is applied. setOffWord() opens the next word of the drawn order and marks who it reaches,
 * answer() records at most one answer per player, closeWord() builds the verdicts, uncovers the
 * tile and fills its tally, and finish() ranks players and computes the averages and class score.
 * Players sit in a vector in joining order, with a hash from id to position that must be rebuilt
 * whenever the vector shifts.
 */
#include "play/EachOnOwnGame.h"

#include "play/EachOnOwnRules.h"

#include <algorithm>

EachOnOwnGame::EachOnOwnGame(Clock now, RandomSource random, QObject *parent)
    : QObject(parent), m_now(std::move(now)), m_random(std::move(random))
{
}

EachOnOwnGame::~EachOnOwnGame() = default;

bool EachOnOwnGame::start(const Setup &setup)
{
    const auto words = setup.tileTexts.size();
    if (m_running || words == 0 || words > kMostWords || !setup.passageMs || setup.timeLimitSeconds <= 0)
        return false;
    m_setup = setup;
    // A negative result time is clamped to 0, so the next word can set off as soon as the previous
    // one closes.
    m_setup.resultShownMs = std::max<qint64>(setup.resultShownMs, 0);
    m_order = eachOnOwn::drawWordOrder(static_cast<int>(words), m_random);
    m_uncovered.assign(static_cast<std::size_t>(words), false);
    m_tallies.clear();
    for (int tile = 0; tile < words; ++tile)
        m_tallies.append({tile, 0, 0});
    // Per-game scores and flags are reset while id, team and presence are kept, so seats carry
    // over and firstWord goes back to 0: every kept seat is open from the first word.
    for (Player &player : m_players)
        player = {.id = player.id, .team = player.team, .present = player.present};
    m_standings.clear();
    m_hardest.clear();
    m_teamAverages.clear();
    m_classAverage = 0;
    m_classScore = 0;
    m_resultsLatest = false;
    m_sent = 0;
    m_running = true;
    m_gameStart = m_now();
    emit started(static_cast<int>(words));
    // The first word sets off at the game's own start time, so word 0's passage and the clock
    // begin together.
    setOffWord(m_gameStart);
    return true;
}

void EachOnOwnGame::stop()
{
    // Only a running game records an end time; timeLeftSeconds() then freezes there. The last
    // finished game's results are left in place.
    if (m_running)
        m_endedAt = m_now();
    m_running = false;
    m_word = kNoWord;
    m_answers.clear();
    m_answeredBy.clear();
}

bool EachOnOwnGame::seat(int player, int team)
{
    // Catching up first means a word already due to close is closed before this player can be
    // counted in it.
    catchUp();
    if (Player *known = findPlayer(player)) {
        known->present = true;
        known->reached = true; // back during the word in flight: it is open to them
        known->team = team;
        return false;
    }
    m_playerIndex.insert(player, static_cast<int>(m_players.size()));
    // m_sent is one past the word in flight, so a newcomer seated during word 2 gets firstWord 3
    // and waits for the next word; reached stays false until a word sets off.
    m_players.push_back({.id = player, .team = team, .firstWord = m_running ? m_sent : 0});
    return true;
}

void EachOnOwnGame::leave(int player)
{
    catchUp();
    Player *known = findPlayer(player);
    if (!known)
        return;
    known->present = false;
    // A departed player is no longer awaited, so if everyone still present has answered, the word
    // closes now rather than at the end of its passage.
    if (m_running && m_word != kNoWord && everyoneAnswered()) {
        closeWord(m_now());
        catchUp();
    }
}

void EachOnOwnGame::forget(int player)
{
    catchUp();
    const auto found = m_playerIndex.constFind(player);
    if (found == m_playerIndex.cend())
        return;
    // Erasing shifts every later player, so the whole id-to-position hash is rebuilt.
    m_players.erase(m_players.begin() + *found);
    m_playerIndex.clear();
    for (std::size_t i = 0; i < m_players.size(); ++i)
        m_playerIndex.insert(m_players[i].id, static_cast<int>(i));
    // The player's answer is removed only when the player answered this word; tallies of words
    // already closed keep it.
    if (m_answeredBy.remove(player))
        m_answers.removeIf([player](const Answer &answer) { return answer.player == player; });
    if (m_running && m_word != kNoWord && everyoneAnswered()) {
        closeWord(m_now());
        catchUp();
    }
}

EachOnOwnGame::AnswerOutcome EachOnOwnGame::answer(int player, int word, int tile)
{
    catchUp();
    // The checks run in this order, so a stale word number is reported as NotInFlight even from an
    // unseated player.
    if (!m_running || m_word == kNoWord || word != m_word)
        return AnswerOutcome::NotInFlight;
    Player *known = findPlayer(player);
    if (!known)
        return AnswerOutcome::NotSeated;
    if (!openTo(*known))
        return AnswerOutcome::FromNextWord;
    if (m_answeredBy.contains(player))
        return AnswerOutcome::Repeated;
    if (tile < 0 || tile >= wordCount() || m_uncovered[static_cast<std::size_t>(tile)])
        return AnswerOutcome::NotCovered;

    const qint64 now = m_now();
    const int own = wordTile();
    // Right or wrong is settled here, but only the word's close tells it to the players.
    const bool right =
        isRightAnswer(m_setup.answerRule, tile, own, m_setup.tileTexts.at(tile), m_setup.tileTexts.at(own));
    if (right) {
        known->fractions += eachOnOwn::rightAnswerFraction(now - m_wordStart, m_wordPassage);
        // Each right answer moves this on, so it ends as the game time of the player's last right
        // answer.
        known->reachedAtMs = now - m_gameStart;
    }
    m_answers.append({player, tile, right});
    m_answeredBy.insert(player);
    const auto answered = static_cast<int>(m_answers.size());
    // The awaited total is those who have answered plus those still awaited.
    emit answerTaken(m_word, player, answered, answered + awaitedCount());
    if (everyoneAnswered()) { // none once a listener has stopped the game
        closeWord(now);
        catchUp();
    }
    return AnswerOutcome::Taken;
}

void EachOnOwnGame::tick()
{
    catchUp();
}

int EachOnOwnGame::wordTile() const
{
    return m_word == kNoWord ? kNoWord : m_order.at(m_word);
}

QList<int> EachOnOwnGame::coveredTiles() const
{
    QList<int> covered;
    for (std::size_t tile = 0; tile < m_uncovered.size(); ++tile) {
        if (!m_uncovered[tile])
            covered.append(static_cast<int>(tile));
    }
    return covered;
}

bool EachOnOwnGame::wordOpenTo(int player) const
{
    const auto found = m_playerIndex.constFind(player);
    return m_running && m_word != kNoWord && found != m_playerIndex.cend() &&
           openTo(m_players[static_cast<std::size_t>(*found)]);
}

int EachOnOwnGame::answerOf(int player) const
{
    for (const Answer &answer : m_answers) {
        if (answer.player == player)
            return answer.tile;
    }
    return kNoWord;
}

int EachOnOwnGame::timeLeftSeconds() const
{
    // Before any game has started, the order is empty and the full limit is shown.
    if (m_order.isEmpty())
        return m_setup.timeLimitSeconds;
    const qint64 at = m_running ? m_now() : m_endedAt;
    // Whole seconds truncate: with a 60 s limit, 2500 ms passed gives 2 s and shows 58.
    const qint64 passedSeconds = (at - m_gameStart) / 1000;
    return static_cast<int>(std::max<qint64>(m_setup.timeLimitSeconds - passedSeconds, 0));
}

// Everything the clock says is due, in time order: a word closes at the end of its
// passage or when the time is up, whichever comes first; between words the game
// finishes after the last one or when the time is up, or else the next word sets off
// once the result has been shown. Each turn closes or sends a word or finishes.
void EachOnOwnGame::catchUp()
{
    // Now is read once, so every step of one catch-up sees the same time. Closes use their due
    // time rather than now, so the result pause counts from the real close: passage 5000 ms from
    // 1000, result time 2000, now 9000 closes at 6000 and then sets off the next word at 9000.
    const qint64 now = m_now();
    const qint64 timeUp = m_gameStart + qint64{m_setup.timeLimitSeconds} * 1000;
    while (m_running) {
        if (m_word != kNoWord) {
            // A word in flight when the time runs out closes at the time-up moment with the
            // answers it has.
            const qint64 closeAt = std::min(m_wordStart + m_wordPassage, timeUp);
            if (now < closeAt)
                return;
            closeWord(closeAt);
        } else if (m_sent == wordCount()) {
            // After the last word, the game finishes at that word's close, not at the catch-up
            // time.
            finish(m_closedAt);
        } else if (now >= timeUp) {
            finish(timeUp);
        } else if (now >= m_closedAt + m_setup.resultShownMs) {
            setOffWord(now);
        } else {
            return;
        }
    }
}

void EachOnOwnGame::setOffWord(qint64 at)
{
    // The word's place is the count sent so far, and the count then moves past it.
    m_word = m_sent++;
    m_wordStart = at;
    // At least 1 ms, so every close comes strictly after its set-off.
    m_wordPassage = std::max<qint64>(m_setup.passageMs(wordTile()), 1);
    m_answers.clear();
    m_answeredBy.clear();
    for (Player &player : m_players)
        player.reached = player.present;
    emit wordSetOff(m_word, wordTile(), coveredTiles(), m_wordPassage);
}

void EachOnOwnGame::closeWord(qint64 at)
{
    EachWordResult result;
    result.word = m_word;
    result.tile = wordTile();
    result.answered = static_cast<int>(m_answers.size());
    for (const Answer &answer : m_answers) {
        if (!answer.right)
            continue;
        ++result.right;
        // Answers are in arrival order, so the first right ones are the fastest.
        if (result.fastest.size() < eachOnOwn::kFastestShown)
            result.fastest.append(answer.player);
    }
    for (Player &player : m_players) {
        // Only players this word was open to get a verdict; a reached player whose phone has gone
        // still gets one, with no answer.
        if (!openTo(player))
            continue;
        ++result.open;
        player.played = true;
        // Set only by word 0, so this marks the players whom the team and class averages count.
        player.fromFirstWord = player.fromFirstWord || m_word == 0;
        EachVerdict verdict{player.id, EachVerdict::kNoAnswer, false,
                            eachOnOwn::wholePoints(eachOnOwn::gamePoints(player.fractions, wordCount()))};
        const auto given = std::find_if(m_answers.cbegin(), m_answers.cend(),
                                        [&player](const Answer &answer) { return answer.player == player.id; });
        if (given != m_answers.cend()) {
            verdict.tile = given->tile;
            verdict.right = given->right;
        }
        result.verdicts.append(verdict);
    }
    // The tally is indexed by board tile, not by the word's place in the drawn order.
    m_uncovered[static_cast<std::size_t>(result.tile)] = true;
    m_tallies[result.tile].right = result.right;
    m_tallies[result.tile].answered = result.answered;
    m_tallies[result.tile].open = result.open;
    m_word = kNoWord;
    m_closedAt = at;
    m_answers.clear();
    m_answeredBy.clear();
    emit wordClosed(result);
}

void EachOnOwnGame::finish(qint64 at)
{
    m_running = false;
    // The end time is set before timeLeftSeconds() is read below, so the class score sees the time
    // left at the finish rather than now.
    m_endedAt = at;
    QList<EachStanding> played;
    QList<EachStanding> fromTheStart;
    // Only players that some word was open to are ranked; the averages use only those the first
    // word was open to.
    for (const Player &player : m_players) {
        if (!player.played)
            continue;
        const double exact = eachOnOwn::gamePoints(player.fractions, wordCount());
        played.append({player.id, player.team, exact, eachOnOwn::wholePoints(exact), player.reachedAtMs});
        if (player.fromFirstWord)
            fromTheStart.append(played.back());
    }
    m_standings = eachOnOwn::ranked(played);
    m_teamAverages = eachOnOwn::teamAverages(fromTheStart);
    m_classAverage = eachOnOwn::averagePoints(fromTheStart);
    m_classScore = eachOnOwn::classScore(m_classAverage, timeLeftSeconds(), m_setup.timeLimitSeconds);
    QList<WordTally> sent;
    for (const WordTally &tally : std::as_const(m_tallies)) {
        // Only uncovered tiles go into the hardest list, so words never sent before the time ran
        // out are left out.
        if (m_uncovered[static_cast<std::size_t>(tally.tile)])
            sent.append(tally);
    }
    m_hardest = eachOnOwn::hardestFirst(sent);
    m_resultsLatest = true;
    emit finished(eachOnOwn::podium(m_standings), m_hardest, m_classScore);
}

bool EachOnOwnGame::everyoneAnswered() const
{
    // At least one answer is required, so a word that nobody present answers runs its whole
    // passage instead of closing at once.
    return !m_answers.isEmpty() && awaitedCount() == 0;
}

int EachOnOwnGame::awaitedCount() const
{
    return static_cast<int>(std::count_if(m_players.cbegin(), m_players.cend(), [this](const Player &player) {
        // A player whose phone is gone, or whom the word does not reach, holds nothing up.
        return player.present && openTo(player) && !m_answeredBy.contains(player.id);
    }));
}

EachOnOwnGame::Player *EachOnOwnGame::findPlayer(int id)
{
    const auto found = m_playerIndex.constFind(id);
    return found == m_playerIndex.cend() ? nullptr : &m_players[static_cast<std::size_t>(*found)];
}
