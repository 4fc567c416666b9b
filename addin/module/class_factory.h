#pragma once

#include <windows.h>

// DllGetClassObject: the one class factory of the module, made on first request and
// kept until the module unloads.
HRESULT GetAddinClassObject(REFCLSID class_id, REFIID riid, void** out);

// Lets the cached factory go as the module unloads.
void ReleaseAddinClassObject();
