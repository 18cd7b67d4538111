#include "OrdinaryUserRights.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace {
// The customary user id of "nobody".
constexpr uid_t kOrdinaryUser = 65534;
} // namespace

// Changing the file system user id away from 0 also drops the administrator's
// right to override permissions; it applies to the calling thread only.
OrdinaryUserRights::OrdinaryUserRights() : m_formerFsUid(::setfsuid(::geteuid() == 0 ? kOrdinaryUser : ::geteuid())) {}

OrdinaryUserRights::~OrdinaryUserRights()
{
    ::setfsuid(static_cast<uid_t>(m_formerFsUid));
}
