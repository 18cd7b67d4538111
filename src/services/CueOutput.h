#pragma once

#include <QString>
#include <functional>

// What makes the sound of a cue file. The program plays through Qt Multimedia;
// tests put a recorder in its place.
class CueOutput {
  public:
    virtual ~CueOutput() = default;

    // Loads the file ahead, so that its first start sounds at once.
    virtual void preload(const QString &file) = 0;
    // Starts the file and returns at once; false when it cannot be played.
    virtual bool start(const QString &file) = 0;
    // Stops the cue that is still sounding, if any.
    virtual void stop() = 0;
    // Called when a started file turns out unplayable only while it loads.
    virtual void setFailureHandler(std::function<void()> handler) = 0;
};
