#pragma once

#include <string>

#include "memory_office/recording_office.h"

// The stand-in's PowerPoint: the in-memory one whose copies (SaveCopyAs, and the Save
// of a presentation opened from one) are files in the form of host_shapes.h, so that
// Presentations.Open finds them again, in this run or another.
class DiskOffice : public RecordingOffice {
 protected:
  bool WriteCopy(const std::string& path, const PresentationState& copy) override;
  bool ReadCopy(const std::string& path, PresentationState* copy) override;
};

// The bytes of the file at `path` (wide, as the system names it); false when it cannot
// be read.
bool ReadWholeFileW(const std::wstring& path, std::string* bytes);
