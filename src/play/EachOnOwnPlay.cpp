/*
 * Connects an EachOnOwnGame to a session's GamePlay: while this object lives, the play's words
 * come from outside. The game starts when the play's clock timer starts in the Ing state; each
 * word the game sends is launched as the moving tile, and each closed word uncovers its tile. The
 * game's finish credits the teams with their players' averages and finishes the play, while a 50
 * ms timer only drives tick().
 */
#include "play/EachOnOwnPlay.h"

#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnRules.h"
#include "play/GameSession.h"
#include "play/ModeRules.h"

EachOnOwnPlay::EachOnOwnPlay(EachOnOwnGame &game, GameSession &session, QObject *parent)
    : QObject(parent), m_game(game), m_session(&session), m_play(&session.play())
{
    m_timer.setInterval(kTickMs);
    // From here on, the play takes its moving tiles from this object, until the destructor hands
    // them back.
    m_play->setWordsFromOutside(true);
    connect(&m_timer, &QTimer::timeout, this, &EachOnOwnPlay::tick);
    // START numbers the board and starts the clock last: the words set off from there.
    connect(m_play, &GamePlay::timerStarted, this, [this](PlayTimer timer) {
        // The running check keeps a clock restarted during a game from starting a second one.
        if (timer == PlayTimer::Clock && m_play->state() == GameState::Ing && !m_game.running())
            startGame();
    });
    connect(m_play, &GamePlay::stateChanged, this, &EachOnOwnPlay::followState);
    connect(&m_game, &EachOnOwnGame::wordSetOff, this, [this](int, int tile, const QList<int> &, qint64 passage) {
        m_play->launchTile(tile, stepFor(tile, passage));
    });
    connect(&m_game, &EachOnOwnGame::wordClosed, this, &EachOnOwnPlay::closeWord);
    connect(&m_game, &EachOnOwnGame::finished, this,
            [this](const QList<EachStanding> &, const QList<WordTally> &, int classScore) { finish(classScore); });
    connect(&session, &GameSession::answerNotTaken, this, [this] {
        // Reported at most once per game; startGame() clears the flag.
        if (m_play->state() != GameState::Ing || m_ignoredSaid)
            return;
        m_ignoredSaid = true;
        emit boardAnswerIgnored();
    });
}

EachOnOwnPlay::~EachOnOwnPlay()
{
    // The play goes first when its session does.
    if (m_play && m_game.running())
        m_game.stop();
    if (m_play)
        m_play->setWordsFromOutside(false);
}

void EachOnOwnPlay::tick()
{
    m_game.tick();
}

void EachOnOwnPlay::startGame()
{
    EachOnOwnGame::Setup setup;
    for (int tile = 0; tile < m_play->tileCount(); ++tile)
        setup.tileTexts.append(m_play->tileText(tile));
    setup.answerRule = m_play->rules().answerRule;
    setup.mode = m_play->rules().mode;
    // The passage is read as each word sets off, so a changed word time takes effect from the next
    // word.
    setup.passageMs = [this](int) { return passageMs(); };
    setup.timeLimitSeconds = m_play->timeLimit();
    m_ignoredSaid = false;
    m_timer.start();
    // A game that cannot start (it runs for another screen) ends the play at once.
    if (!m_game.start(setup)) {
        m_timer.stop();
        m_play->finishWith(0, false);
    }
}

void EachOnOwnPlay::followState(GameState state)
{
    // A new question or a reset takes the board away: the game goes with it.
    if (state != GameState::Ing && state != GameState::Finish && m_game.running()) {
        m_timer.stop();
        m_game.stop();
    }
}

void EachOnOwnPlay::closeWord(const EachWordResult &result)
{
    m_play->uncoverTile(result.tile);
}

void EachOnOwnPlay::finish(int classScore)
{
    m_timer.stop();
    // One share per team, 0 for a team with no average; team numbers outside the session's teams
    // are dropped.
    std::vector<int> shares(static_cast<std::size_t>(m_session->teams().teams().count()), 0);
    for (const TeamAverage &average : m_game.teamAverages()) {
        if (average.team >= 0 && average.team < static_cast<int>(shares.size()))
            shares[static_cast<std::size_t>(average.team)] = average.points;
    }
    m_session->teams().creditNextGameAs(std::move(shares));
    // The second argument is true only when no tile was left covered.
    m_play->finishWith(classScore, m_game.coveredTiles().isEmpty());
}

qint64 EachOnOwnPlay::passageMs() const
{
    return qint64{m_play->wordSeconds()} * 1000;
}

double EachOnOwnPlay::stepFor(int tile, qint64 passageMs) const
{
    // The step is derived from the motion, the tile's size, the passage and the session's track
    // interval, so the tile crosses the track in the word's passage whatever speed is selected.
    return eachOnOwn::crossingStep(m_play->rules().motion, m_play->movingTileWidth(tile),
                                   m_play->movingTileHeight(tile), passageMs, GameSession::kTrackIntervalMs);
}
