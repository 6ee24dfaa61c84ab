// A client for `quartet --driver` in end-to-end tests. It starts the program with pipes, sends
// one JSON command per line and reads exactly one answer line per command, each within a time
// limit, so a program that hangs or dies fails the test with a message instead of hanging it.
//
//   DriverClient q({"--scene", "ExampleMotion"});
//   EXPECT_TRUE(q.Tap("Stage/TapButton")["ok"]);
//   q.Advance(1.0);
//   EXPECT_EQ(q.Node("Stage/Count")["text"], "Taps: 1");
//
// Every call returns the answer object; a failure of the channel itself (timeout, the program
// gone, an answer that is not JSON) comes back as {"ok":false,"error":"driver client: ..."}.
// What the program wrote on stderr is kept in a file: Stderr() reads it. CheckEveryAnswer()
// hands each command and its answer to a test's own check (e.g. that every one succeeds).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#ifndef QUARTET_BINARY
#error "QUARTET_BINARY must name the quartet program"
#endif

extern char** environ;

namespace driver_client {

using Env = std::vector<std::pair<std::string, std::optional<std::string>>>;  // nullopt unsets

// A device whose locale is `lang` and nothing else: LANG set, every LC_* and LANGUAGE of the
// machine running the tests unset, so that machine does not choose the language.
inline Env DeviceLocale(const std::string& lang) {
    Env env;
    for (char** e = environ; *e; ++e) {
        std::string_view v(*e);
        if (v.starts_with("LC_") || v.starts_with("LANGUAGE="))
            env.emplace_back(std::string(v.substr(0, v.find('='))), std::nullopt);
    }
    env.emplace_back("LANG", lang);
    return env;
}

// Row and column step of each Word Search direction, by its number in the tree dump.
inline constexpr std::array<std::pair<int, int>, 8> kWordSearchSteps{
    {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};

// A PNG's width and height from its header chunk; 0 x 0 for what is no PNG.
inline std::pair<uint32_t, uint32_t> PngSize(const std::string& png) {
    auto be = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(png[at])) << 24 |
               static_cast<uint32_t>(static_cast<unsigned char>(png[at + 1])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(png[at + 2])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(png[at + 3]));
    };
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    return {be(16), be(20)};
}

// An empty folder of this process's own, <group>-<pid>/<name> under the temporary folder.
inline std::filesystem::path FreshDir(const std::string& group, const std::string& name) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (group + "-" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct ProcessResult {
    int exitCode = -1;  // -1 when it had to be killed
    std::string out, err;
};

namespace detail {
inline std::string TempFile(const char* stem) {
    std::string path =
        (std::filesystem::temp_directory_path() / (std::string(stem) + "XXXXXX")).string();
    int fd = mkstemp(path.data());
    if (fd >= 0) close(fd);
    return path;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Starts QUARTET_BINARY with the arguments; the child's stdin and stdout are pipes (when the
// fds are given) and its stderr goes to errPath.
inline pid_t Spawn(const std::vector<std::string>& args, const Env& env, int* toChild,
                   int* fromChild, const std::string& errPath) {
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    // Close-on-exec, so a second program started by the same test does not hold these open.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, 2);
        for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
        for (auto& [name, value] : env) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        std::vector<char*> argv{const_cast<char*>(QUARTET_BINARY)};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(QUARTET_BINARY, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    if (pid < 0) {
        close(in[1]);
        close(out[0]);
        return -1;
    }
    *toChild = in[1];
    *fromChild = out[0];
    return pid;
}

// Waits for the child up to the deadline, then kills it; the exit code, or -1 when killed.
inline int Reap(pid_t pid, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        usleep(5000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}
}  // namespace detail

// Runs the program to its end (for --screenshot, --help and the like) with a time limit.
inline ProcessResult RunQuartet(const std::vector<std::string>& args, const Env& env = {},
                                std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    signal(SIGPIPE, SIG_IGN);
    ProcessResult r;
    std::string errPath = detail::TempFile("quartet_err_");
    int to = -1, from = -1;
    pid_t pid = detail::Spawn(args, env, &to, &from, errPath);
    if (pid < 0) return r;
    close(to);
    auto end = std::chrono::steady_clock::now() + limit;
    char buf[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd p{from, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        ssize_t n = read(from, buf, sizeof buf);
        if (n <= 0) break;
        r.out.append(buf, static_cast<size_t>(n));
    }
    close(from);
    r.exitCode = detail::Reap(pid, std::chrono::milliseconds(std::max<long>(
                                       1000, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 end - std::chrono::steady_clock::now())
                                                 .count())));
    r.err = detail::ReadFile(errPath);
    std::remove(errPath.c_str());
    return r;
}

class DriverClient {
  public:
    explicit DriverClient(std::vector<std::string> args = {}, Env env = {},
                          std::chrono::milliseconds timeout = std::chrono::seconds(30))
        : timeout_(timeout), errPath_(detail::TempFile("quartet_driver_err_")) {
        signal(SIGPIPE, SIG_IGN);  // a dead program must fail a test, not end the test run
        args.insert(args.begin(), "--driver");
        pid_ = detail::Spawn(args, env, &to_, &from_, errPath_);
    }
    ~DriverClient() {
        Close();
        std::remove(errPath_.c_str());
    }
    DriverClient(const DriverClient&) = delete;
    DriverClient& operator=(const DriverClient&) = delete;

    bool started() const { return pid_ > 0; }

    // Called with every line sent and its answer, channel failures included.
    using AnswerCheck = std::function<void(const std::string& line, const nlohmann::json& answer)>;
    void CheckEveryAnswer(AnswerCheck check) { check_ = std::move(check); }

    // Sends one raw line (it must not hold a line break) and returns the answer.
    nlohmann::json SendLine(const std::string& line) {
        nlohmann::json answer = Exchange(line);
        if (check_) check_(line, answer);
        return answer;
    }
    nlohmann::json Send(const nlohmann::json& command) { return SendLine(command.dump()); }

    // Conveniences for the usual commands.
    nlohmann::json Tree() { return Send({{"cmd", "tree"}}); }
    nlohmann::json Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}); }
    nlohmann::json TapAt(double x, double y) { return Send({{"cmd", "tap"}, {"x", x}, {"y", y}}); }
    nlohmann::json Pointer(const std::string& kind, const std::string& path) {
        return Send({{"cmd", kind}, {"path", path}});
    }
    nlohmann::json Key(const std::string& key) { return Send({{"cmd", "key"}, {"key", key}}); }
    nlohmann::json Text(const std::string& text) { return Send({{"cmd", "text"}, {"text", text}}); }
    nlohmann::json Advance(double seconds) {
        return Send({{"cmd", "advance"}, {"seconds", seconds}});
    }
    std::string Scene() { return Send({{"cmd", "scene"}}).value("scene", ""); }
    nlohmann::json Prefs() { return Send({{"cmd", "prefs"}}).value("prefs", nlohmann::json()); }

    // The dump of one node (an empty object when there is none at that path).
    nlohmann::json Node(const std::string& path) {
        auto answer = Send({{"cmd", "tree"}, {"under", path}});
        if (!answer.value("ok", false) || answer["nodes"].empty()) return nlohmann::json::object();
        return answer["nodes"][0];
    }
    // A node of a full dump by path, scene nodes first, then the survivors; null if absent.
    static const nlohmann::json* Find(const nlohmann::json& tree, const std::string& path) {
        for (const char* list : {"nodes", "survivors"})
            if (tree.contains(list))
                for (auto& n : tree[list])
                    if (n.value("path", "") == path) return &n;
        return nullptr;
    }

    // Sends quit and waits for the program to end; its exit code (-1 when it had to be killed).
    int Quit() {
        if (pid_ <= 0) return exitCode_;
        Send({{"cmd", "quit"}});
        Close();
        return exitCode_;
    }
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == 0) return true;
        if (r == pid_) Settle(status);
        return false;
    }
    std::string Stderr() const { return detail::ReadFile(errPath_); }

  private:
    nlohmann::json Exchange(const std::string& line) {
        if (pid_ <= 0 || to_ < 0) return Failure("the program is not running");
        std::string data = line + "\n";
        for (size_t done = 0; done < data.size();) {
            ssize_t n = write(to_, data.data() + done, data.size() - done);
            if (n <= 0)
                return Failure("cannot write to the program: " + std::string(std::strerror(errno)));
            done += static_cast<size_t>(n);
        }
        auto answer = ReadLine();
        if (!answer) return Failure(lastError_);
        auto j = nlohmann::json::parse(*answer, nullptr, false);
        if (j.is_discarded() || !j.is_object())
            return Failure("answer is not a JSON object: " + *answer);
        return j;
    }
    static nlohmann::json Failure(const std::string& why) {
        return {{"ok", false}, {"error", "driver client: " + why}};
    }
    void Settle(int status) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
    }
    std::optional<std::string> ReadLine() {
        auto end = std::chrono::steady_clock::now() + timeout_;
        for (;;) {
            if (size_t nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                lastError_ = "no answer within " + std::to_string(timeout_.count()) + " ms";
                return std::nullopt;
            }
            pollfd p{from_, POLLIN, 0};
            int ready = poll(&p, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) continue;
            char buf[65536];
            ssize_t n = read(from_, buf, sizeof buf);
            if (n <= 0) {
                lastError_ = "the program ended without answering; stderr: " + Stderr();
                return std::nullopt;
            }
            buffer_.append(buf, static_cast<size_t>(n));
        }
    }
    void Close() {
        if (to_ >= 0) close(to_), to_ = -1;
        if (pid_ > 0) {
            exitCode_ = detail::Reap(pid_, std::chrono::seconds(10));
            pid_ = -1;
        }
        if (from_ >= 0) close(from_), from_ = -1;
    }

    std::chrono::milliseconds timeout_;
    std::string errPath_;
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    int exitCode_ = -1;
    std::string buffer_;
    std::string lastError_;
    AnswerCheck check_;
};

// An empty folder for the running test's preferences, named after the process and the test,
// removed again when it goes out of scope.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& stem)
        : path_(std::filesystem::temp_directory_path() /
                (stem + "_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace driver_client
