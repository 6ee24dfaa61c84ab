// Device facts from the process environment, and links opened without a shell.
#include "device.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "log.h"
#include "unicode.h"

#ifndef QUARTET_VERSION
#define QUARTET_VERSION "0.0.0"
#endif

std::string Device::LanguageNameOfLocale(const std::string& locale) {
    std::string id = locale.substr(0, locale.find_first_of(".@"));
    if (id.empty() || id == "C" || id == "POSIX") return "English";
    std::string out = Unicode::LanguageDisplayName(id);
    return out.empty() ? "English" : out;
}

std::vector<std::string> Device::LanguageNamesOf(const char* language, const char* lcAll,
                                                 const char* lcMessages, const char* lang) {
    std::vector<std::string> names;
    for (std::string_view rest = language ? language : ""; !rest.empty();) {
        size_t colon = rest.find(':');
        std::string entry(rest.substr(0, colon));
        if (!entry.empty()) names.push_back(LanguageNameOfLocale(entry));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    const char* locale = nullptr;
    for (const char* v : {lcAll, lcMessages, lang})
        if (!locale && v && *v) locale = v;
    names.push_back(locale ? LanguageNameOfLocale(locale) : "English");
    return names;
}

std::vector<std::string> Device::LanguageNames() const {
    return LanguageNamesOf(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                           std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string Device::LanguageName() const {
    return LanguageNames().front();
}

std::string Device::AppVersion() const {
    return QUARTET_VERSION;
}

bool Device::IsWebAddress(const std::string& url) {
    auto starts = [&](const char* p) {
        return url.rfind(p, 0) == 0 && url.size() > std::string(p).size();
    };
    if (!starts("http://") && !starts("https://")) return false;
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7F) return false;  // no blanks or control characters
    return true;
}

bool Device::OpenLink(const std::string& url, Log& log) {
    if (!IsWebAddress(url)) {
        log.Write("Refused to open a link that is not an http or https address: " + url);
        return false;
    }
    opened_.push_back(url);
    if (!Launch(url)) {
        log.Write("Could not open " + url);
        return false;
    }
    return true;
}

bool Device::Launch(const std::string& url) {
    // Fork twice so the browser is not our child and leaves no zombie; exec, never a shell.
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (fork() == 0) {
            const char* argv[] = {"xdg-open", url.c_str(), nullptr};
            execvp(argv[0], const_cast<char* const*>(argv));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
