#pragma once

#include "services/CueOutput.h"

// A cue output that takes every cue and sounds none.
class SilentCueOutput : public CueOutput {
  public:
    void preload(const QString &) override {}
    bool start(const QString &) override { return true; }
    void stop() override {}
    void setFailureHandler(std::function<void()>) override {}
};
