#pragma once

#include <windows.h>

// What sets one add-in build apart from the others; each build's DLL defines
// kThisBuild from the table in cmake/AddinBuilds.cmake.
struct AddinBuild {
  const CLSID& class_id;      // CLSID_Vantorelle of the build
  const IID& interface_id;    // IID_IVantorelle of the build
  const GUID& library_id;     // the build's type library
  const char* name;           // "Addlet11": the library name, module "Addlet11.dll"
  const char* prog_id;        // "Addlet11.Vantorelle", also PowerPoint's add-in key
  bool has_toolbar_button;    // PowerPoint 2000 to 2003 show toolbars; later ones a ribbon
  bool pastes_face;           // PowerPoint 2000 has no _CommandBarButton.Picture
  bool has_ribbon;            // PowerPoint 2007 and later ask for IRibbonExtensibility
};

extern const AddinBuild kThisBuild;
