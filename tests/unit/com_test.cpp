/*
 * Tests the COM helpers: how ComPtr handles references through attach, copy, put, detach, MakeCom
 * and query_to/QueryTo, Bstr's round trip of ANSI text, Variant conversion and move assignment,
 * and the late-bound DispatchPut/Call/Get/GetObject helpers. The dispatch helpers run first
 * against a real in-process dictionary object made by CoCreateInstance, then against FakeDispatch,
 * which records each member it serves. The hand-made IUnknown classes let the tests read reference
 * counts directly. DictionaryTest must initialize COM before creating the object and must release
 * the object before CoUninitialize.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/com/bstr.h"
#include "platform/win32/com/com_ptr.h"
#include "platform/win32/com/dispatch.h"
#include "platform/win32/com/variant.h"
#include "support/fake_dispatch.h"

namespace {

// Counts its references, to see what ComPtr does with them.
class Counted : public IUnknown {
 public:
  // Starts at 1, like a new COM object. Release never deletes, so the count can still be read
  // after it reaches zero, and the object lives on the stack.
  ULONG refs = 1;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    // Only IUnknown is answered, so a query for IDispatch returns E_NOINTERFACE and touches
    // neither out nor refs.
    if (iid != IID_IUnknown) return E_NOINTERFACE;
    *out = this;
    // A successful query adds a reference, as COM requires, which is why query_to raises
    // object.refs from 2 to 3.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
};

// Starts with one reference and deletes itself at the last Release, as a COM object
// does; `alive` counts the objects not yet deleted.
class SelfDeleting final : public IUnknown {
 public:
  explicit SelfDeleting(int* alive) : alive_(alive) { ++*alive_; }
  ULONG refs = 1;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is read before delete, because refs must not be touched once the object is gone.
    const ULONG left = --refs;
    if (left == 0) delete this;
    return left;
  }

 private:
  // The destructor is private, so the object can only end through Release and never behind a
  // ComPtr's back.
  ~SelfDeleting() { --*alive_; }
  int* alive_;
};

// Scripting.Dictionary, which every Windows (and Wine) has, is a real late-bound
// automation object: the helpers are tested on it instead of on a fake of our own.
class DictionaryTest : public testing::Test {
 protected:
  void SetUp() override {
    // CoInitialize returns S_FALSE when COM is already initialized on the thread, and SUCCEEDED
    // accepts that too.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID(L"Scripting.Dictionary", &clsid), S_OK);
    // put() hands an empty slot to CoCreateInstance, and the one reference written there is then
    // owned by dictionary_.
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               reinterpret_cast<void**>(dictionary_.put())),
              S_OK);
  }
  void TearDown() override {
    // reset comes before CoUninitialize so the dictionary is released while COM is still
    // initialized on this thread.
    dictionary_.reset();
    CoUninitialize();
  }
  ComPtr<IDispatch> dictionary_;
};

}  // namespace

TEST(ComPtr, PutReleasesWhatItHeldAndDetachHandsTheReferenceOver) {
  Counted first, second;
  ComPtr<IUnknown> p;
  // attach adopts the existing reference without AddRef, so refs stays at 1.
  p.attach(&first);
  EXPECT_EQ(first.refs, 1u);
  {
    ComPtr<IUnknown> copy = p;
    EXPECT_EQ(first.refs, 2u);
  }
  EXPECT_EQ(first.refs, 1u);
  // put() releases the held reference (refs goes from 1 to 0) and returns a nulled slot for use as
  // an out-parameter.
  IUnknown** slot = p.put();
  EXPECT_EQ(first.refs, 0u) << "put() must release first";
  EXPECT_EQ(*slot, nullptr);
  *slot = &second;
  // detach empties p without calling Release, so second keeps its one reference.
  EXPECT_EQ(p.detach(), &second);
  EXPECT_FALSE(p);
  EXPECT_EQ(second.refs, 1u);
}

TEST(ComPtr, MakeComTakesOverTheNewObjectsOneReference) {
  int alive = 0;
  {
    // MakeCom adopts the object's starting reference instead of adding one.
    ComPtr<SelfDeleting> made = MakeCom<SelfDeleting>(&alive);
    ASSERT_EQ(alive, 1);
    EXPECT_EQ(made->refs, 1u) << "no reference beside the one the object starts with";
    // Copying into a base-typed ComPtr adds a reference, giving 2.
    ComPtr<IUnknown> as_base = made;
    EXPECT_EQ(made->refs, 2u) << "held as its base, it is counted once more";
    ComPtr<IUnknown> taken = MakeCom<SelfDeleting>(&alive);
    EXPECT_EQ(alive, 2);
    // The static_cast is needed because IUnknown has no refs member.
    EXPECT_EQ(static_cast<SelfDeleting*>(taken.get())->refs, 1u)
        << "a new object handed to its base keeps its one reference";
  }
  // Leaving the block releases made and as_base, which takes the first object to zero, and taken,
  // which does the same for the second. Each destructor decrements alive.
  EXPECT_EQ(alive, 0) << "the last ComPtr deletes each object";
}

TEST(ComPtr, QueryToReleasesWhatItHeldAndHoldsTheAnswer) {
  Counted object, held_before;
  // Constructing from a raw pointer adds a reference, so object and held_before both go from 1 to
  // 2.
  ComPtr<IUnknown> source(&object);
  ComPtr<IUnknown> answer(&held_before);
  // query_to releases answer's old pointer (held_before back to 1) and stores the query result,
  // whose AddRef takes object to 3.
  EXPECT_EQ(source.query_to(&answer), S_OK);
  EXPECT_EQ(answer.get(), &object);
  EXPECT_EQ(object.refs, 3u) << "the start, the source's and the answer's";
  EXPECT_EQ(held_before.refs, 1u) << "what the answer held before is released";

  // On refusal answer's earlier hold on object is still released, so refs drops to 2 and answer
  // ends empty.
  EXPECT_EQ(QueryTo(&object, IID_IDispatch, &answer), E_NOINTERFACE);
  EXPECT_FALSE(answer) << "a refused interface leaves nothing behind";
  EXPECT_EQ(object.refs, 2u);

  EXPECT_EQ(QueryTo(&object, IID_IUnknown, &answer), S_OK);
  EXPECT_EQ(object.refs, 3u);
}

TEST(ComPtr, QueryToOfNothingIsAPointerError) {
  ComPtr<IUnknown> empty;
  ComPtr<IUnknown> answer;
  // Both the member and the free form return E_POINTER for an empty source and leave answer empty.
  EXPECT_EQ(empty.query_to(&answer), E_POINTER);
  EXPECT_EQ(QueryTo(static_cast<IDispatch*>(nullptr), IID_IDispatch, &answer), E_POINTER);
  EXPECT_FALSE(answer);
}

TEST(Bstr, AnsiTextSurvivesTheWayThroughUtf16) {
  // The cases are empty text, punctuation and a byte above 0x7F, and each must come back unchanged
  // through UTF-16.
  for (const std::string& text : {std::string(), std::string("Tom & Jerry.flv"),
                                 std::string("caf\xE9 100%")}) {
    EXPECT_EQ(Bstr(text).ToAnsi(), text);
  }
}

TEST(Variant, ConvertsAsAutomationDoes) {
  int32_t number = 0;
  // Numeric text coerces to an integer as automation coercion does, while "abc" does not.
  EXPECT_TRUE(Variant(std::string("199")).ToInt32(&number));
  EXPECT_EQ(number, 199);
  double points = 0;
  EXPECT_TRUE(Variant(int32_t{333}).ToDouble(&points));
  EXPECT_EQ(points, 333.0);
  std::string text;
  EXPECT_TRUE(Variant(true).ToAnsi(&text));
  EXPECT_FALSE(Variant(std::string("abc")).ToInt32(&number));
  ComPtr<IDispatch> none;
  // An integer does not convert to a dispatch pointer, and none stays empty.
  EXPECT_FALSE(Variant(int32_t{1}).ToDispatch(&none));
  EXPECT_FALSE(none);
}

TEST(Variant, MoveAssignmentTakesTheValueAndLeavesTheSourceEmpty) {
  Variant target(std::string("old"));
  Variant source(std::string("new"));
  target = std::move(source);
  std::string text;
  EXPECT_TRUE(target.ToAnsi(&text));
  EXPECT_EQ(text, "new");
  // The moved-from source is VT_EMPTY and can still be assigned a new value.
  EXPECT_EQ(source.type(), VT_EMPTY);
  source = Variant(int32_t{7});
  int32_t number = 0;
  EXPECT_TRUE(source.ToInt32(&number));
  EXPECT_EQ(number, 7);
}

TEST_F(DictionaryTest, CallsGetsAndPutsByName) {
  // CompareMode 1 compares keys as text without regard to case, and it is put before any Add.
  ASSERT_EQ(DispatchPut(dictionary_.get(), "CompareMode", Variant(int32_t{1})), S_OK);
  ASSERT_EQ(DispatchCall(dictionary_.get(), "Add", {Variant("Tom & Jerry"), Variant(int32_t{42})}),
            S_OK);
  ASSERT_EQ(DispatchCall(dictionary_.get(), "Add", {Variant("second"), Variant(2.5)}), S_OK);

  Variant count;
  ASSERT_EQ(DispatchGet(dictionary_.get(), "Count", &count), S_OK);
  int32_t n = 0;
  EXPECT_TRUE(count.ToInt32(&n));
  EXPECT_EQ(n, 2);

  Variant item;
  // Item is a parameterized property, so the key travels as the argument list.
  ASSERT_EQ(DispatchGet(dictionary_.get(), "Item", &item, {Variant("TOM & JERRY")}), S_OK);
  EXPECT_TRUE(item.ToInt32(&n));
  EXPECT_EQ(n, 42) << "text compare mode was put, so the key matches in capitals";
}

TEST_F(DictionaryTest, FailuresComeBackAsTheirOwnCodes) {
  DispatchError error;
  // A null result pointer is allowed. The unknown name fails at lookup, and the code is both
  // returned and stored in error.
  EXPECT_EQ(DispatchGet(dictionary_.get(), "NoSuchMember", nullptr, {}, &error),
            DISP_E_UNKNOWNNAME);
  EXPECT_EQ(error.code, DISP_E_UNKNOWNNAME);

  ASSERT_EQ(DispatchCall(dictionary_.get(), "Add", {Variant("key"), Variant(int32_t{1})}), S_OK);
  // A duplicate key makes the object raise an exception, and DispatchCall returns that exception's
  // own code rather than DISP_E_EXCEPTION.
  HRESULT again = DispatchCall(dictionary_.get(), "Add", {Variant("key"), Variant(int32_t{2})},
                               nullptr, &error);
  EXPECT_TRUE(FAILED(again));
  EXPECT_NE(again, DISP_E_EXCEPTION) << "the exception's own code is returned";
  EXPECT_EQ(error.code, again);

  // object starts out holding a reference so the test can see it released on failure.
  ComPtr<IDispatch> object(dictionary_.get());
  EXPECT_EQ(DispatchGetObject(dictionary_.get(), "Count", &object), DISP_E_TYPEMISMATCH);
  EXPECT_FALSE(object) << "what the pointer held before is released";
}

TEST(FakeDispatch, ServesTheHelpersArgumentsInTheirNaturalOrder) {
  // FakeDispatch serves names registered with OnCall/OnPut and logs each call, and a name without
  // a getter answers DISP_E_MEMBERNOTFOUND.
  auto shapes = MakeCom<FakeDispatch>();
  std::vector<Variant> seen;
  std::string movie;
  shapes->OnCall("AddOLEObject", [&](const std::vector<Variant>& args, Variant* result) {
    seen = args;
    *result = Variant(int32_t{7});
    return S_OK;
  });
  shapes->OnPut("Movie", [&](const Variant& value) { return value.ToAnsi(&movie) ? S_OK : E_FAIL; });
  ComPtr<IDispatch> object = shapes;

  Variant result;
  // The lowercase name still reaches the AddOLEObject handler, so names match regardless of case.
  ASSERT_EQ(DispatchCall(object.get(), "addoleobject",
                         {Variant(10.0), Variant(20.0), Variant("ShockwaveFlash.ShockwaveFlash.1")},
                         &result),
            S_OK);
  // The handler sees the arguments in the order written, although DISPPARAMS carries rgvarg in
  // reverse.
  ASSERT_EQ(seen.size(), 3u);
  double left = 0;
  std::string class_name;
  EXPECT_TRUE(seen[0].ToDouble(&left));
  EXPECT_EQ(left, 10.0);
  EXPECT_TRUE(seen[2].ToAnsi(&class_name));
  EXPECT_EQ(class_name, "ShockwaveFlash.ShockwaveFlash.1");

  ASSERT_EQ(DispatchPut(object.get(), "Movie", Variant("Clock01.swf")), S_OK);
  EXPECT_EQ(movie, "Clock01.swf");
  EXPECT_EQ(DispatchGet(object.get(), "Movie", &result), DISP_E_MEMBERNOTFOUND)
      << "a member with no getter";
  // The log keeps the registered spelling of each name, not the spelling the caller used.
  EXPECT_EQ(shapes->calls(), (std::vector<std::string>{"Call AddOLEObject", "Put Movie"}));
}
