#pragma once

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

}  // namespace Platform::Process
