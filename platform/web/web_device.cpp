// Links, preferences, languages and the page's address, through web/quartet_library.js.
#include "web_device.h"

#include <optional>
#include <string>

extern "C" {
int quartet_js_open_link(const char* url);
void quartet_js_persist();
int quartet_js_languages(char* out, int room);
int quartet_js_query(const char* name, char* out, int room);
}

bool WebDevice::Launch(const std::string& url) {
    return quartet_js_open_link(url.c_str()) != 0;
}

void WebPreferenceStore::Save() {
    FilePreferenceStore::Save();
    quartet_js_persist();
}

std::string BrowserLanguages() {
    char list[1024];
    int n = quartet_js_languages(list, sizeof list);
    return n > 0 && n < static_cast<int>(sizeof list) ? std::string(list, static_cast<size_t>(n))
                                                      : std::string();
}

std::optional<std::string> PageParameter(const char* name) {
    char value[256];
    int n = quartet_js_query(name, value, sizeof value);
    if (n < 0 || n >= static_cast<int>(sizeof value)) return std::nullopt;
    return std::string(value, static_cast<size_t>(n));
}
