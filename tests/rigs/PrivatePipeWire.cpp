// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrivatePipeWire.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace reelmark {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto StartLimit = std::chrono::seconds(15);
constexpr auto StopLimit = std::chrono::seconds(5);
constexpr const char *Recorder = "recorder";
constexpr const char *PipeWireAlsaPlugin = "/usr/lib/x86_64-linux-gnu/alsa-lib/libasound_module_pcm_pipewire.so";

// What the servers and their clients read to find each other, and to keep
// their state out of the machine's own folders.
const std::vector<std::string> &environmentNames()
{
    static const std::vector<std::string> names = {
        "XDG_RUNTIME_DIR", "PIPEWIRE_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS",
        "XDG_STATE_HOME",  "XDG_CONFIG_HOME",      "PIPEWIRE_REMOTE",    "DISPLAY",      "WAYLAND_DISPLAY"};
    return names;
}

bool onPath(const std::string &program)
{
    return runCommand("command -v " + program + " >/dev/null 2>&1").status == 0;
}

std::string readText(const std::filesystem::path &file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The full path of a program on PATH, or empty.
std::string programPath(const std::string &program)
{
    const char *const path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}

bool waitForExit(pid_t pid, std::chrono::milliseconds limit)
{
    const Clock::time_point end = Clock::now() + limit;
    while (Clock::now() < end) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid || done < 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

} // namespace

CommandResult runCommand(const std::string &commandLine)
{
    CommandResult result;
    FILE *const pipe = ::popen((commandLine + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, got);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool PrivatePipeWire::installed()
{
    for (const char *program : {"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse", "pactl", "parecord"})
        if (!onPath(program))
            return false;
    return std::filesystem::exists("/usr/share/alsa/alsa.conf.d/50-pipewire.conf");
}

PrivatePipeWire::PrivatePipeWire()
{
    // ALSA unloads its plugins when its configuration is freed; kept loaded,
    // what the plugin leaks is reported with its name, and can be told apart
    // from leaks of our own.
    static void *const plugin = ::dlopen(PipeWireAlsaPlugin, RTLD_NOW | RTLD_NODELETE);
    static_cast<void>(plugin);
    for (const std::string &name : environmentNames()) {
        const char *value = std::getenv(name.c_str());
        m_savedEnvironment[name] = value == nullptr ? std::nullopt : std::optional<std::string>(value);
        ::unsetenv(name.c_str());
    }
    const std::filesystem::path runtime = folder() / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("PIPEWIRE_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("PULSE_RUNTIME_PATH", (runtime / "pulse").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (folder() / "state").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder() / "config").c_str(), 1);
    const std::string bus = "unix:path=" + (runtime / "bus").string();
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);

    try {
        spawn("dbus-daemon", {"dbus-daemon", "--session", "--address=" + bus, "--nofork", "--nopidfile"});
        waitFor("the session bus", [&] { return std::filesystem::exists(runtime / "bus"); });
        spawn("pipewire", {"pipewire"});
        waitFor("pipewire", [&] { return std::filesystem::exists(runtime / "pipewire-0"); });
        spawn("wireplumber", {"wireplumber"});
        spawn("pipewire-pulse", {"pipewire-pulse"});
        waitFor("pipewire-pulse", [] { return runCommand("pactl info").status == 0; });
        const CommandResult sink = runCommand(std::string("pactl load-module module-null-sink sink_name=") + SinkName);
        if (sink.status != 0)
            throw std::runtime_error("cannot make the null sink: " + sink.output);
        waitFor("the null sink as the default", [] {
            runCommand(std::string("pactl set-default-sink ") + SinkName);
            return runCommand("pactl get-default-sink").output.starts_with(SinkName);
        });
    } catch (const std::runtime_error &error) {
        const std::string what = error.what() + std::string("\n") + logs();
        shutDown();
        throw std::runtime_error(what);
    }
}

PrivatePipeWire::~PrivatePipeWire()
{
    shutDown();
}

void PrivatePipeWire::shutDown()
{
    for (auto name = m_startOrder.rbegin(); name != m_startOrder.rend(); ++name)
        stop(*name);
    m_startOrder.clear();
    for (const auto &[name, value] : m_savedEnvironment) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    m_savedEnvironment.clear();
}

std::string PrivatePipeWire::alsaDefinition()
{
    return "</usr/share/alsa/alsa.conf.d/50-pipewire.conf>\n"
           "pcm.!default {\n  type pipewire\n  playback_node \"-1\"\n  capture_node \"-1\"\n}";
}

pid_t PrivatePipeWire::spawn(const std::string &name, const std::vector<std::string> &arguments)
{
    // Everything the child needs is made before the fork: between fork and
    // exec a child of a threaded process may only make plain system calls.
    const std::string program = programPath(arguments[0]);
    if (program.empty())
        throw std::runtime_error("cannot find " + arguments[0]);
    const std::string log = (folder() / (name + ".log")).string();
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    if (pid == 0) {
        // The kernel ends the server when this process ends, however it
        // ends: a test killed by its time-out leaves nothing running.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            ::_exit(127);
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || ::dup2(in, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
            ::dup2(out, STDERR_FILENO) < 0)
            ::_exit(127);
        ::execve(program.c_str(), argv.data(), environ);
        ::_exit(127);
    }
    m_processes[name] = pid;
    m_startOrder.push_back(name);
    return pid;
}

std::vector<pid_t> PrivatePipeWire::processIds() const
{
    std::vector<pid_t> ids;
    for (const auto &[name, pid] : m_processes)
        ids.push_back(pid);
    return ids;
}

void PrivatePipeWire::stop(const std::string &name)
{
    const auto found = m_processes.find(name);
    if (found == m_processes.end())
        return;
    ::kill(found->second, SIGTERM);
    if (!waitForExit(found->second, std::chrono::duration_cast<std::chrono::milliseconds>(StopLimit))) {
        ::kill(found->second, SIGKILL);
        waitForExit(found->second, std::chrono::duration_cast<std::chrono::milliseconds>(StopLimit));
    }
    m_processes.erase(found);
}

void PrivatePipeWire::waitFor(const std::string &what, const std::function<bool()> &ready)
{
    const Clock::time_point end = Clock::now() + StartLimit;
    while (!ready()) {
        for (const auto &[name, pid] : m_processes) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                m_processes.erase(name);
                throw std::runtime_error(name + " ended while waiting for " + what);
            }
        }
        if (Clock::now() > end)
            throw std::runtime_error("timed out waiting for " + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string PrivatePipeWire::logs() const
{
    std::string text;
    for (const std::string &name : m_startOrder)
        text += "--- " + name + ":\n" + readText(folder() / (name + ".log"));
    return text;
}

void PrivatePipeWire::stopSessionManager()
{
    stop("wireplumber");
}

void PrivatePipeWire::stopServer()
{
    stop(Recorder);
    stop("pipewire-pulse");
    stop("wireplumber");
    stop("pipewire");
}

void PrivatePipeWire::startRecording(unsigned rate)
{
    const std::filesystem::path file = folder() / "recording.raw";
    spawn(Recorder, {"parecord", std::string("--device=") + SinkName + ".monitor", "--raw", "--format=s16le",
                     "--rate=" + std::to_string(rate), "--channels=1", "--latency-msec=10", file.string()});
    waitFor("the recording", [&] {
        std::error_code ignored;
        return std::filesystem::file_size(file, ignored) >= rate / 10 * 2 && !ignored;
    });
}

std::size_t PrivatePipeWire::recordedSamples() const
{
    std::error_code ignored;
    const std::uintmax_t bytes = std::filesystem::file_size(folder() / "recording.raw", ignored);
    return ignored ? 0 : static_cast<std::size_t>(bytes / 2);
}

std::vector<std::int16_t> PrivatePipeWire::stopRecording()
{
    const auto found = m_processes.find(Recorder);
    if (found != m_processes.end()) {
        ::kill(found->second, SIGINT);
        if (!waitForExit(found->second, std::chrono::duration_cast<std::chrono::milliseconds>(StopLimit)))
            stop(Recorder);
        m_processes.erase(Recorder);
        std::erase(m_startOrder, std::string(Recorder));
    }
    std::ifstream in(folder() / "recording.raw", std::ios::binary);
    std::vector<std::int16_t> samples;
    std::uint8_t pair[2];
    while (in.read(reinterpret_cast<char *>(pair), 2))
        samples.push_back(static_cast<std::int16_t>(pair[0] | pair[1] << 8));
    return samples;
}

} // namespace reelmark
