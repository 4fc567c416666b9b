#pragma once

#include <windows.h>
#include <oaidl.h>

#include <memory>

#include "addin/command_ui.h"

// The add-in's picture "IDB_BtnPic" from `module`, 16 x 16, its greys mapped to the
// system's 3-D colours; the caller owns it.
HBITMAP LoadButtonPicture(HMODULE module);

// An IPictureDisp of `bitmap`, which it owns from then on (or deletes, when it fails).
HRESULT BitmapPicture(HBITMAP bitmap, IDispatch** picture);

// PowerPoint 2002 and later take the picture through _CommandBarButton.Picture and the
// clipboard is left alone. PowerPoint 2000 only pastes a face from the clipboard: the
// picture is put there for PasteFace and the user's clipboard is given back right after.
std::unique_ptr<ButtonFace> MakePictureFace(HMODULE module);
std::unique_ptr<ButtonFace> MakePastedFace(HMODULE module);
