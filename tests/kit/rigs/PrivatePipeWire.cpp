// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/kit/rigs/PrivatePipeWire.h"
#include "tests/kit/rigs/TextFile.h"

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
// What the monitor's pipe holds while nobody reads it: 1 MiB, some 12 s of
// the recording, is the most the kernel gives without privileges.
constexpr int MonitorPipeBytes = 1 << 20;
constexpr const char *PipeWireAlsaPlugin = "/usr/lib/x86_64-linux-gnu/alsa-lib/libasound_module_pcm_pipewire.so";

// What the servers and their clients read to find each other, and to keep
// their state out of the machine's own folders.
const std::vector<std::string> &environmentNames()
{
    static const std::vector<std::string> names = {"XDG_RUNTIME_DIR",
                                                   "PIPEWIRE_RUNTIME_DIR",
                                                   "PULSE_RUNTIME_PATH",
                                                   "PULSE_SERVER",
                                                   "DBUS_SESSION_BUS_ADDRESS",
                                                   "XDG_STATE_HOME",
                                                   "XDG_CONFIG_HOME",
                                                   "PIPEWIRE_REMOTE",
                                                   "DISPLAY",
                                                   "WAYLAND_DISPLAY",
                                                   "HOME",
                                                   "XDG_DATA_HOME",
                                                   "XDG_CACHE_HOME"};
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

void replaceAll(std::string &text, const std::string &what, const std::string &with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The server's own part of the set-up: the null sink, and a stream inside the
// server that copies the sink's monitor, as 16-bit mono at the recording
// rate, into `pipe`. Being in the server, that stream runs in the same cycle
// as the sink: a recorder of its own (a client such as parecord) misses what
// the sink plays while the machine keeps it from running, and its recording
// then lacks a piece the sink did play.
std::string serverConfiguration(const std::filesystem::path &pipe)
{
    std::string text = R"(context.objects = [
  { factory = adapter
    args = {
      factory.name = support.null-audio-sink
      node.name = "@SINK@"
      media.class = "Audio/Sink"
      audio.position = [ FL FR ]
      object.linger = true
    }
  }
]
context.modules = [
  { name = libpipewire-module-pipe-tunnel
    args = {
      tunnel.mode = capture
      tunnel.may-pause = false
      pipe.filename = "@PIPE@"
      audio.format = S16LE
      audio.rate = @RATE@
      audio.channels = 1
      stream.props = {
        node.name = "reelmark_test_recorder"
        target.object = "@SINK@"
        stream.capture.sink = true
      }
    }
  }
]
)";
    replaceAll(text, "@SINK@", PrivatePipeWire::SinkName);
    replaceAll(text, "@PIPE@", pipe.string());
    replaceAll(text, "@RATE@", std::to_string(PrivatePipeWire::RecordingRate));
    return text;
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
    for (const char *program : {"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse", "pactl", "pw-cli", "wpctl"})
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
    // pipewire-pulse makes its folder only when it finds none, and gives up
    // when another makes it in between: pactl, asked whether the server is
    // up yet, makes it too.
    std::filesystem::create_directories(runtime / "pulse");
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    std::filesystem::permissions(runtime / "pulse", std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("PIPEWIRE_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("PULSE_RUNTIME_PATH", (runtime / "pulse").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (folder() / "state").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder() / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder() / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (folder() / "cache").c_str(), 1);
    ::setenv("HOME", (folder() / "home").c_str(), 1);
    const std::string bus = "unix:path=" + (runtime / "bus").string();
    ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);

    try {
        openMonitorPipe();
        spawn("dbus-daemon", {"dbus-daemon", "--session", "--address=" + bus, "--nofork", "--nopidfile"});
        waitFor("the session bus", [&] { return std::filesystem::exists(runtime / "bus"); });
        startPrograms();
    } catch (const std::runtime_error &error) {
        const std::string what = error.what() + std::string("\n") + logs();
        shutDown();
        throw std::runtime_error(what);
    }
}

void PrivatePipeWire::startPrograms()
{
    const std::filesystem::path runtime = folder() / "runtime";
    spawn("pipewire", {"pipewire"});
    waitFor("pipewire", [&] { return std::filesystem::exists(runtime / "pipewire-0"); });
    spawn("wireplumber", {"wireplumber"});
    spawn("pipewire-pulse", {"pipewire-pulse"});
    waitFor("pipewire-pulse", [] { return runCommand("pactl info").status == 0; });
    waitFor("the null sink as the default", [] {
        runCommand(std::string("pactl set-default-sink ") + SinkName);
        return runCommand("pactl get-default-sink").output.starts_with(SinkName);
    });
}

void PrivatePipeWire::startServer()
{
    try {
        startPrograms();
    } catch (const std::runtime_error &error) {
        throw std::runtime_error(error.what() + std::string("\n") + logs());
    }
}

void PrivatePipeWire::removeSink()
{
    // The sink is an object of the server's own configuration, not a module
    // pactl could unload: it is destroyed by its id, as a driver does with
    // a device that went away.
    const CommandResult destroyed = runCommand(std::string("pw-cli destroy ") + SinkName);
    if (destroyed.status != 0 || destroyed.output.find("rror") != std::string::npos)
        throw std::runtime_error("cannot remove the sink: " + destroyed.output);
}

void PrivatePipeWire::keepNoStandInSink()
{
    const CommandResult unloaded = runCommand("pactl unload-module module-always-sink");
    if (unloaded.status != 0)
        throw std::runtime_error("cannot unload module-always-sink: " + unloaded.output);
}

PrivatePipeWire::~PrivatePipeWire()
{
    shutDown();
}

void PrivatePipeWire::openMonitorPipe()
{
    const std::filesystem::path pipe = folder() / "monitor.fifo";
    if (::mkfifo(pipe.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make " + pipe.string());
    // Opened before the server, so that the server's end always has a reader;
    // never waited on, as the server may not write.
    m_monitor = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_monitor < 0)
        throw std::runtime_error("cannot open " + pipe.string());
    static_cast<void>(::fcntl(m_monitor, F_SETPIPE_SZ, MonitorPipeBytes)); // a smaller pipe only holds less
    const std::filesystem::path configuration = folder() / "config" / "pipewire" / "pipewire.conf.d";
    std::filesystem::create_directories(configuration);
    writeText(configuration / "reelmark-test-sink.conf", serverConfiguration(pipe));
}

void PrivatePipeWire::readMonitor()
{
    std::uint8_t buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(m_monitor, buffer, sizeof buffer);
        if (got <= 0)
            return;
        if (m_recording)
            m_recorded.insert(m_recorded.end(), buffer, buffer + got);
    }
}

void PrivatePipeWire::shutDown()
{
    for (auto name = m_startOrder.rbegin(); name != m_startOrder.rend(); ++name)
        stop(*name);
    m_startOrder.clear();
    if (m_monitor >= 0)
        ::close(m_monitor);
    m_monitor = -1;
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
    stop("pipewire-pulse");
    stop("wireplumber");
    stop("pipewire");
}

void PrivatePipeWire::startRecording()
{
    readMonitor(); // what the sink played before is no part of the recording
    m_recorded.clear();
    m_recording = true;
    waitFor("the recording", [&] { return recordedSamples() >= RecordingRate / 10; });
}

std::size_t PrivatePipeWire::recordedSamples()
{
    readMonitor();
    return m_recorded.size() / 2;
}

std::vector<std::int16_t> PrivatePipeWire::stopRecording()
{
    readMonitor();
    m_recording = false;
    std::vector<std::int16_t> samples(m_recorded.size() / 2);
    for (std::size_t k = 0; k < samples.size(); ++k)
        samples[k] = static_cast<std::int16_t>(m_recorded[2 * k] | m_recorded[2 * k + 1] << 8);
    m_recorded.clear();
    return samples;
}

} // namespace reelmark
