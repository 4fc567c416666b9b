/*
 * Checks add-in registration and unregistration against RecordingSystem, which logs each registry
 * write, tree delete and type-library step as one text line and fails the step whose line equals
 * fail_at. The tests compare the whole log, so they fix the order: the add-in key under the
 * current user, then reading the type library, then the class keys built from what was read, then
 * the two type-library registrations. A failure at any step returns that step's code and deletes
 * the add-in key. Unregistering deletes the keys, reads the library to learn which class keys to
 * remove, and unregisters the library only when asked.
 */
#include "addin/registration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two distinct codes, so a test can tell which step's status RegisterAddin passed back.
constexpr office::HResult kAccessDenied = static_cast<office::HResult>(0x80070005u);
constexpr office::HResult kBadLibrary = static_cast<office::HResult>(0x80029C4Au);

// The names and the module path only feed the expected key lines below, and the module path is
// written as given as the InprocServer32 default value.
const AddinNames kNames{"Addlet11.Vantorelle", "{5ED71079-FEA6-478F-9BE0-DC91BD2C96A3}"};
constexpr char kModule[] = "C:\\PROGRA~1\\VANTOR~1\\Addlet11.dll";

// Records every step as one line and fails the step named by `fail_at`.
class RecordingSystem : public RegistrationSystem {
 public:
  std::vector<std::string> log;
  std::string fail_at;  // a logged line, e.g. "tlb read"
  office::HResult failure = kAccessDenied;

  // One line per value: the root prefix, the key, the value name in brackets (empty for the
  // default value), and then either dword:N or the text, which is the form of the expected lines
  // below.
  office::HResult Write(const RegistryEntry& entry) override {
    const std::string value = entry.is_dword ? "dword:" + std::to_string(entry.dword) : entry.text;
    return Step(Root(entry.root) + entry.key + " [" + entry.name + "]=" + value);
  }
  // DeleteTree returns nothing, so a delete is logged but a matching fail_at changes no result.
  void DeleteTree(RegistrationRoot root, const std::string& key) override {
    Step("delete " + Root(root) + key);
  }
  // The facts are filled before logging, so even a failed read leaves them set. The class
  // description, version and library id reappear in the class keys.
  office::HResult ReadTypeLibrary(TypeLibraryFacts* facts) override {
    facts->class_description = "Vantorelle Object";
    facts->major_version = 1;
    facts->minor_version = 0;
    facts->library_id = "{7437B1FC-FE5A-4C5E-86BE-C132CB6D99A7}";
    return Step("tlb read");
  }
  office::HResult RegisterTypeLibrary() override { return Step("tlb register"); }
  office::HResult RegisterTypeLibraryWithHelpFolder() override {
    return Step("tlb register with help folder");
  }
  // The library id in the line shows that unregistration uses the facts read earlier.
  void UnregisterTypeLibrary(const TypeLibraryFacts& facts) override {
    Step("tlb unregister " + facts.library_id);
  }

 private:
  // Only the current-user root is told apart; every other root prints as CLASSES.
  static std::string Root(RegistrationRoot root) {
    return root == RegistrationRoot::kCurrentUser ? "HKCU\\" : "CLASSES\\";
  }
  // Logs before checking, so the failing step itself still shows in the log.
  office::HResult Step(const std::string& line) {
    log.push_back(line);
    return line == fail_at ? failure : office::kOk;
  }
};

// Written first, in this order, under the current user.
const std::vector<std::string> kAddinKey = {
    "HKCU\\Software\\Microsoft\\Office\\PowerPoint\\Addins\\Addlet11.Vantorelle [Description]=Vantorelle Plug-in",
    "HKCU\\Software\\Microsoft\\Office\\PowerPoint\\Addins\\Addlet11.Vantorelle [FriendlyName]=Vantorelle Plug-in",
    "HKCU\\Software\\Microsoft\\Office\\PowerPoint\\Addins\\Addlet11.Vantorelle [LoadBehavior]=dword:3",
};
// These depend on the type library facts (description, version, library id), which is why they
// come after "tlb read".
const std::vector<std::string> kClassKeys = {
    "CLASSES\\CLSID\\{5ED71079-FEA6-478F-9BE0-DC91BD2C96A3} []=Vantorelle Object",
    "CLASSES\\CLSID\\{5ED71079-FEA6-478F-9BE0-DC91BD2C96A3}\\InprocServer32 []=C:\\PROGRA~1\\VANTOR~1\\Addlet11.dll",
    "CLASSES\\CLSID\\{5ED71079-FEA6-478F-9BE0-DC91BD2C96A3}\\InprocServer32 [ThreadingModel]=Apartment",
    "CLASSES\\Addlet11.Vantorelle []=Vantorelle Object",
    "CLASSES\\Addlet11.Vantorelle\\CLSID []={5ED71079-FEA6-478F-9BE0-DC91BD2C96A3}",
    "CLASSES\\CLSID\\{5ED71079-FEA6-478F-9BE0-DC91BD2C96A3}\\ProgID []=Addlet11.Vantorelle",
    "CLASSES\\CLSID\\{5ED71079-FEA6-478F-9BE0-DC91BD2C96A3}\\Version []=1.0",
    "CLASSES\\CLSID\\{5ED71079-FEA6-478F-9BE0-DC91BD2C96A3}\\Typelib []={7437B1FC-FE5A-4C5E-86BE-C132CB6D99A7}",
};
// Every failed registration ends with this delete, and every unregistration begins with it.
constexpr char kDeleteAddinKey[] =
    "delete HKCU\\Software\\Microsoft\\Office\\PowerPoint\\Addins\\Addlet11.Vantorelle";

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(Registration, WritesTheAddinKeyThenTheClassKeysInOrderThenTheTypeLibrary) {
  RecordingSystem system;
  EXPECT_EQ(RegisterAddin(system, kNames, kModule), office::kOk);
  EXPECT_EQ(system.log,
            Joined({kAddinKey, {"tlb read"}, kClassKeys,
                    {"tlb register", "tlb register with help folder"}}));
}

// Each case fails one step and expects the log to stop there, followed only by the add-in key's
// delete. For example, failing at kClassKeys[4] logs the first five class keys and then the
// delete.
TEST(Registration, AFailingStepIsReportedByItsCodeAndTakesTheAddinKeyAway) {
  struct Case {
    const char* name;
    std::string fail_at;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"add-in key", kAddinKey[1], {kAddinKey[0], kAddinKey[1], kDeleteAddinKey}},
      {"type library unreadable", "tlb read", Joined({kAddinKey, {"tlb read", kDeleteAddinKey}})},
      {"class key", kClassKeys[4],
       Joined({kAddinKey, {"tlb read"},
               std::vector<std::string>(kClassKeys.begin(), kClassKeys.begin() + 5),
               {kDeleteAddinKey}})},
      {"type library registration", "tlb register",
       Joined({kAddinKey, {"tlb read"}, kClassKeys, {"tlb register", kDeleteAddinKey}})},
      {"registration with help folder", "tlb register with help folder",
       Joined({kAddinKey, {"tlb read"}, kClassKeys,
               {"tlb register", "tlb register with help folder", kDeleteAddinKey}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingSystem system;
    system.fail_at = c.fail_at;
    // Only the unreadable-library case uses kBadLibrary, so passing back another step's code, or
    // one fixed code, fails at least one case.
    system.failure = c.name == std::string("type library unreadable") ? kBadLibrary : kAccessDenied;
    EXPECT_EQ(RegisterAddin(system, kNames, kModule), system.failure);
    EXPECT_EQ(system.log, c.log);
  }
}

// The three keys go in the same order either way; the bool alone decides whether the library is
// unregistered after them.
TEST(Registration, UnregisteringRemovesTheThreeKeysAndKeepsTheTypeLibraryUnlessAsked) {
  const std::vector<std::string> removed = {
      kDeleteAddinKey, "tlb read", "delete CLASSES\\CLSID\\{5ED71079-FEA6-478F-9BE0-DC91BD2C96A3}",
      "delete CLASSES\\Addlet11.Vantorelle"};
  RecordingSystem machine;
  UnregisterAddin(machine, kNames, false);
  EXPECT_EQ(machine.log, removed);

  RecordingSystem user;
  UnregisterAddin(user, kNames, true);
  EXPECT_EQ(user.log, Joined({removed, {"tlb unregister {7437B1FC-FE5A-4C5E-86BE-C132CB6D99A7}"}}));
}

// This fake fills the facts even when the read fails, so keeping the class keys shows that
// unregistering checks the read's status and not just the facts.
TEST(Registration, UnregisteringWithAnUnreadableTypeLibraryRemovesOnlyTheAddinKey) {
  RecordingSystem system;
  system.fail_at = "tlb read";
  UnregisterAddin(system, kNames, true);
  EXPECT_THAT(system.log, testing::ElementsAre(kDeleteAddinKey, "tlb read"));
}

}  // namespace
