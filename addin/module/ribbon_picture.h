#pragma once

#include <windows.h>
#include <oaidl.h>

// The ribbon button's picture: the product icon at 32 x 32 from the icon resource
// "IDI_RibbonPic" of `module`, as an IPictureDisp of a bitmap. The bitmap is a 32-bit
// DIB section that keeps the icon's alpha channel, premultiplied as GDI's AlphaBlend
// reads it, not a device-dependent bitmap, which would lose the alpha.
HRESULT MakeRibbonPicture(HMODULE module, IDispatch** picture);

constexpr int kRibbonPictureSize = 32;
