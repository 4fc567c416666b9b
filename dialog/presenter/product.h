#pragma once

// What the About dialog tells of the product. The home page is a plain setting of the
// build, in the open like the Flash Player page: a link should show where it goes.
constexpr char kProductTitle[] = "Vantorelle for PowerPoint";
constexpr char kHomePageAddress[] = "https://github.com/quillmere/vantorelle";

// The version of this build, the project's own.
const char* ProductVersion();
