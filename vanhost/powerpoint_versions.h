#pragma once

#include <string>
#include <vector>

// The PowerPoint versions the stand-in plays, one row each: what Application.Version
// reports, which add-in build is made for it, and whether it has a ribbon and which
// customUI namespaces that ribbon reads (each version its own and the older ones).
struct PowerPointVersion {
  int year;
  const char* version;       // Application.Version
  const char* build;         // the add-in build made for it, "Addlet11"
  std::vector<const char*> namespaces;  // empty: no ribbon, command bars alone
  std::vector<const char*> insert_groups;  // the Insert tab's own groups, in order

  bool has_ribbon() const { return !namespaces.empty(); }
};

const std::vector<PowerPointVersion>& PowerPointVersions();

// The row of `year`, or null.
const PowerPointVersion* PowerPointVersionOf(int year);

// The years played, for messages: "2000, 2002, ... or 2016" with ", " and " or ".
std::string PowerPointYearsText(const char* separator, const char* last_separator);

// The first row whose add-in build names `progid` ("Addlet14.Vantorelle", without regard to
// case), or null.
const PowerPointVersion* PowerPointVersionForProgId(const std::wstring& progid);
