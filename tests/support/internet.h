#pragma once

/// Makes this process, and every process that it starts from then on, die of SIGSYS the moment it opens an internet
/// socket. There is no going back. False when the system does not allow it. Safe between `fork` and `exec`.
bool ForbidInternet();
