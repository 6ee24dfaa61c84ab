// Shared fixture bits for the engine tests: a headless engine and a component that records
// every hook it receives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/headless.h"

inline std::unique_ptr<Engine> TestEngine() {
    return MakeHeadlessEngine({QUARTET_TEST_RESOURCES, std::nullopt, "English"});
}

// Writes "<label>.<hook>" into a shared journal for each hook and named call.
class Recorder : public Component {
    QUARTET_COMPONENT(Recorder)
  public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    Recorder() = default;
    Recorder(std::string l, std::vector<std::string>* j) : label(std::move(l)), journal(j) {}

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void Tell(std::string what) { Note("Tell:" + what); }
    const MethodTable& Methods() const override {
        static const MethodTable t{{"Ping", Method(&Recorder::Ping)},
                                   {"Tell", Method(&Recorder::Tell)}};
        return t;
    }
};
