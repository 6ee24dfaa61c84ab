// The browser as the device and the store: links open in a new tab, and preferences live in
// a folder of the page's file system that IndexedDB keeps (the page syncs it in before the
// program starts; every save here writes it back).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device.h"
#include "platform/preference_store.h"

class WebDevice : public Device {
  protected:
    bool Launch(const std::string& url) override;
};

class WebPreferenceStore : public FilePreferenceStore {
  public:
    using FilePreferenceStore::FilePreferenceStore;
    void Save() override;
};

// The browser's languages as a LANGUAGE list ("pt_BR:en_US"); empty when it tells none.
std::string BrowserLanguages();
// A parameter of the page's address (?seed=7); nothing when it is not there.
std::optional<std::string> PageParameter(const char* name);
