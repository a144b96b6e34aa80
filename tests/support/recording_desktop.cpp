#include "recording_desktop.h"

#include "platform/desktop.h"
#include "platform/desktop_backend.h"

static BoxRecorder boxRecorder;

static bool startRecording(const DesktopHost*, const std::vector<std::string>*)
{
    return true;
}

static void recordBox(const char* titleUtf8, const char* textUtf8)
{
    if (boxRecorder)
        boxRecorder(titleUtf8, textUtf8);
}

static const DesktopBackend recordingDesktop = {"recording", startRecording, nullptr, recordBox};

void recordBoxes(BoxRecorder recorder)
{
    boxRecorder = recorder;
    desktopUseBackend(recorder ? &recordingDesktop : nullptr);
}
