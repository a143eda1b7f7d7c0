#include "tests/support/processes.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

namespace fb {

CommandResult RunCommand(const std::string& command) {
    FILE* pipe = popen(("exec 2>&1; " + command).c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    CommandResult result;
    for (int character; (character = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(character);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

VirtualDisplay::VirtualDisplay() {
    // The server picks a free display, and prints its number once it is ready. It dies with a test that crashes.
    const std::string command = fmt::format(
        "echo $$; exec setpriv --pdeathsig TERM Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24", kWidth, kHeight);
    _server = popen(command.c_str(), "r");
    int number = 0;
    if (!_server || std::fscanf(_server, "%d %d", &_processId, &number) != 2)
        throw std::runtime_error("Xvfb did not start: install xvfb");

    if (const char* outer = std::getenv("DISPLAY")) _outerDisplay = outer;
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    // A test makes no sound, whatever the machine has.
    setenv("ALSOFT_DRIVERS", "null", 1);
}

VirtualDisplay::~VirtualDisplay() {
    _outerDisplay ? setenv("DISPLAY", _outerDisplay->c_str(), 1) : unsetenv("DISPLAY");
    kill(_processId, SIGTERM);
    pclose(_server);
}

}  // namespace fb
