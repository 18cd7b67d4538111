#pragma once

// While it lives, file access on this thread is checked with the rights of an
// ordinary user, also when the tests run as an administrator (as CI does), so
// that a file without read permission really cannot be read.
class OrdinaryUserRights {
  public:
    OrdinaryUserRights();
    ~OrdinaryUserRights();
    OrdinaryUserRights(const OrdinaryUserRights &) = delete;
    OrdinaryUserRights &operator=(const OrdinaryUserRights &) = delete;

  private:
    int m_formerFsUid;
};
