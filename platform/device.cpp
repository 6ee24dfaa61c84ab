// Device facts from the process environment, and links opened without a shell.
#include "device.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "log.h"

#ifndef QUARTET_VERSION
#define QUARTET_VERSION "0.0.0"
#endif

std::string Device::LanguageNameOfLocale(const std::string& locale) {
    std::string id = locale.substr(0, locale.find_first_of(".@"));
    if (id.empty() || id == "C" || id == "POSIX") return "English";
    icu::Locale loc(id.c_str());
    icu::UnicodeString name;
    loc.getDisplayLanguage(icu::Locale::getEnglish(), name);
    std::string out;
    name.toUTF8String(out);
    return out.empty() ? "English" : out;
}

std::string Device::LanguageName() const {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return LanguageNameOfLocale(v);
    return "English";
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
