#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace testing_support {

// Writes "<object>.<callback>" into a shared journal, so that a test can assert the order and
// the count of the lifecycle callbacks.
class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}

    void OnValidate() override { Note("OnValidate"); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Unfocus"); }

private:
    void Note(const char* what) { journal_.push_back(gameObject().name() + "." + what); }
    std::vector<std::string>& journal_;
};

}  // namespace testing_support
