#pragma once

#include <sys/types.h>

/// How this process stands with the system: its standard descriptors, and what other processes ask of it by signals.
/// A signal is only noted when it comes; the main loop acts on the note.
namespace Platform::Process {

/// Opens any of standard input, output and error that is closed on /dev/null, so that the next file or connection to
/// be opened cannot take its number and receive what is written there. Safe to call before anything else is set up.
void OpenClosedStandardStreams();

/// From now on SIGTERM and SIGINT are noted rather than ending the process, so that it can quit as it should. Should
/// its quit hang, the process is ended all the same: by SIGTERM a few seconds after the first of them, and at once by
/// a second.
void NoteEndRequests();
/// Whether SIGTERM or SIGINT has come since the last call.
bool TakeEndRequest();

/// From now on the signal of `AskToShow` is noted rather than ending the process. Call it before anything lets other
/// processes find this one to ask.
void NoteShowRequests();
/// Whether another process has asked this one to show itself since the last call.
bool TakeShowRequest();
/// Asks `process`, which has called `NoteShowRequests`, to bring its window to the front. Nothing for 0, a process
/// that could not be named.
void AskToShow(pid_t process);

}  // namespace Platform::Process
