#pragma once

#include "GuiPrinting.h"
#include "ScratchFolder.h"

#include <QString>

// A fresh program folder for one test: files are written and read there, and the
// program's folder points at it while the object lives (then back to the one before).
class TestFolder : public ScratchFolder {
  public:
    TestFolder();
    ~TestFolder();

  private:
    QString m_previous;
};
