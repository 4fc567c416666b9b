/*
 * Copies the clipboard's memory-based and bitmap formats into owned entries with Take, and hands
 * them back with PutBack. Bitmaps are duplicated as GDI objects and other data as new global
 * memory blocks. Free destroys whatever entries are still held, so copies the clipboard refuses,
 * or copies never given back, die with the object.
 */
#include "addin/module/clipboard_contents.h"

#include <cstring>
#include <utility>

namespace {

HANDLE CopyGlobal(HANDLE source) {
  const SIZE_T size = GlobalSize(source);
  const void* from = GlobalLock(source);
  if (!from) return nullptr;
  // SetClipboardData requires movable global memory for memory formats, so the copy is allocated
  // movable.
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  if (copy) {
    std::memcpy(GlobalLock(copy), from, size);
    GlobalUnlock(copy);
  }
  GlobalUnlock(source);
  return copy;
}

// Bitmaps are GDI objects, so Free deletes them with DeleteObject and not GlobalFree.
bool HoldsBitmap(UINT format) { return format == CF_BITMAP || format == CF_DSPBITMAP; }

// Formats whose data is a handle of another kind, which a plain copy would break.
bool HoldsOtherHandle(UINT format) {
  switch (format) {
    case CF_METAFILEPICT:
    case CF_DSPMETAFILEPICT:
    case CF_ENHMETAFILE:
    case CF_DSPENHMETAFILE:
    case CF_PALETTE:
    case CF_OWNERDISPLAY:
      return true;
    default:
      // Also skips the GDI-object and private format ranges, whose data is not plain memory.
      return (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST) ||
             (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST);
  }
}

}  // namespace

ClipboardContents::~ClipboardContents() { Free(); }

void ClipboardContents::Free() {
  for (const Entry& entry : entries_) {
    if (HoldsBitmap(entry.format)) {
      DeleteObject(entry.data);
    } else {
      GlobalFree(entry.data);
    }
  }
  entries_.clear();
}

bool ClipboardContents::Take() {
  // Calling Take again replaces the earlier copies.
  Free();
  if (!OpenClipboard(nullptr)) return false;
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    if (!HoldsBitmap(format) && HoldsOtherHandle(format)) continue;
    HANDLE data = GetClipboardData(format);
    if (!data) continue;
    // CopyImage with zero sizes keeps the bitmap's own size.
    HANDLE copy = HoldsBitmap(format) ? CopyImage(data, IMAGE_BITMAP, 0, 0, 0) : CopyGlobal(data);
    // A format whose copy fails is dropped without notice.
    if (copy) entries_.push_back({format, copy});
  }
  CloseClipboard();
  // Returns true even when no format could be copied.
  return true;
}

void ClipboardContents::PutBack() {
  // If the clipboard cannot be opened, every copy stays held and is freed by the destructor.
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  for (Entry& entry : entries_) {
    // What the clipboard refuses stays ours and is freed with us.
    if (SetClipboardData(entry.format, entry.data)) entry.data = nullptr;
  }
  CloseClipboard();
  // Keeps only the entries the clipboard refused, so Free never frees data the clipboard now owns.
  std::vector<Entry> refused;
  for (const Entry& entry : entries_) {
    if (entry.data) refused.push_back(entry);
  }
  entries_ = std::move(refused);
}
