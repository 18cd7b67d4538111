#pragma once

#include <stdexcept>
#include <string>

// A benchmark that measures broken work measures nothing: each figure checks that
// its work did what it should, and stops the run when it did not.
class BenchFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline void benchCheck(bool condition, const std::string &what)
{
    if (!condition)
        throw BenchFailure(what);
}
