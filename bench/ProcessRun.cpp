/*
 * Spawns a program with its standard output on a pipe and reads the pipe until end of file. It
 * then waits for the child and returns the output, the exit code, and the wall time from just
 * before the spawn to after the wait.
 */
#include "ProcessRun.h"

#include "BenchCheck.h"
#include "Timing.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

ProcessOutcome runProcess(const std::string &program, const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    // argv points into strings owned by the caller, which outlive the spawn; the list ends with
    // the null that execution requires.
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int pipeEnds[2];
    benchCheck(pipe(pipeEnds) == 0, "no pipe for " + program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    ProcessOutcome outcome;
    const double start = timing::wallMs();
    pid_t pid = 0;
    // posix_spawnp searches PATH when the name has no slash, so a bare "wine" prefix can be found.
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end before reading, or read would never see end of file.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        throw BenchFailure("cannot start " + program);
    }
    char buffer[4096];
    // A read error ends the loop just as end of file does.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        outcome.output.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    benchCheck(waitpid(pid, &status, 0) == pid, "lost " + program);
    outcome.wallMs = timing::wallMs() - start;
    // A child ended by a signal reports exit code -1.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}
