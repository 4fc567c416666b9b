// vanhost's command line and the record it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_office/command_bar_model.h"
#include "memory_office/recording_office.h"
#include "vanhost/host_options.h"
#include "vanhost/host_record.h"

namespace {

TEST(HostOptions, ReadsTheCommandLineAndRefusesWhatItCannotRun) {
  struct Case {
    std::vector<std::wstring> args;
    bool accepted;
    HostOptions::Click click;
    std::string error;
  };
  const Case cases[] = {
      {{L"--addin", L"Addlet11.Vantorelle", L"--folder", L"C:\\Decks"}, true,
       HostOptions::Click::kNone, ""},
      {{L"--unsaved", L"--addin", L"A.B", L"--click", L"menu", L"--record", L"r.json"}, true,
       HostOptions::Click::kMenu, ""},
      {{L"--addin", L"A.B", L"--unsaved", L"--click", L"button"}, true,
       HostOptions::Click::kButton, ""},
      {{L"--folder", L"C:\\Decks"}, false, {}, "--addin PROGID is required"},
      {{L"--addin", L"A.B"}, false, {}, "give either --folder DIR or --unsaved"},
      {{L"--addin", L"A.B", L"--unsaved", L"--folder", L"C:\\"}, false, {},
       "give either --folder DIR or --unsaved"},
      {{L"--addin", L"A.B", L"--unsaved", L"--click", L"toolbar"}, false, {},
       "--click takes button or menu"},
      {{L"--addin", L"A.B", L"--unsaved", L"--record"}, false, {}, "--record needs a value"},
      {{L"--addin", L"A.B", L"--unsaved", L"--quiet"}, false, {}, "unknown option --quiet"},
  };
  for (const Case& c : cases) {
    HostOptions options;
    std::string error;
    EXPECT_EQ(ParseHostOptions(c.args, &options, &error), c.accepted) << error;
    EXPECT_EQ(error, c.error);
    if (c.accepted) EXPECT_EQ(options.click, c.click);
  }
  HostOptions options;
  std::string error;
  ASSERT_TRUE(ParseHostOptions({L"--addin", L"X.Y", L"--folder", L"D:\\a b"}, &options, &error));
  EXPECT_EQ(options.progid, L"X.Y");
  EXPECT_EQ(options.folder, L"D:\\a b");
  EXPECT_FALSE(options.unsaved);
}

std::string Upper(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return upper;
}

TEST(HostRecord, WritesControlsShapesWithPropertiesInOrderSavesAndTheConnection) {
  auto bars = CommandBarModel::PowerPointBars();
  auto button = bars->Add(bars->bars()[1]->controls, 1, true);
  button->caption = "Vantorelle";
  button->tag = "VantorelleButton1";
  button->style = 3;
  button->face_width = button->face_height = 16;
  auto item = bars->Add(bars->menu_bar()->controls[3]->items, 1, true);
  item->caption = "Vantorelle";
  item->enabled = false;

  RecordingOffice office;
  std::unique_ptr<office::DocumentWindow> window;
  std::unique_ptr<office::Selection> selection;
  std::unique_ptr<office::SlideRange> range;
  std::unique_ptr<office::Shapes> shapes;
  std::unique_ptr<office::Shape> shape, gone;
  std::unique_ptr<office::OleFormat> format;
  std::unique_ptr<office::ControlObject> control;
  std::unique_ptr<office::ShockwaveFlash> flash;
  std::unique_ptr<office::Presentation> presentation;
  office.ActiveWindow(&window);
  window->GetSelection(&selection);
  selection->GetSlideRange(&range);
  range->GetShapes(&shapes);
  office::OleObjectArguments arguments;
  arguments.left = 34;
  arguments.top = 57.5f;
  arguments.width = 550;
  arguments.height = 400;
  arguments.class_name = "ShockwaveFlash.ShockwaveFlash.1";
  shapes->AddOleObject(arguments, &gone);
  gone->Delete();
  shapes->AddOleObject(arguments, &shape);
  shape->GetOleFormat(&format);
  format->Object(&control);
  control->QueryShockwaveFlash(&flash);
  flash->SetMovie("FLVPlayer.swf?file=clip.flv");
  flash->SetEmbedMovie(false);
  flash->SetBase(".");
  shape->SetWidth(330);
  shape->SetHeight(240);
  office.ActivePresentation(&presentation);
  presentation->Save();

  // The converter is the host's: here it marks what it converted.
  const std::string record = HostRecord(office, *bars, {true, false}, Upper);
  EXPECT_EQ(record, R"({
  "controls": [
    {
      "bar": "STANDARD",
      "caption": "VANTORELLE",
      "tooltip": "",
      "tag": "VANTORELLEBUTTON1",
      "style": 3,
      "visible": true,
      "enabled": true,
      "face": [
        16,
        16
      ]
    },
    {
      "bar": "MENU BAR/INSERT",
      "caption": "VANTORELLE",
      "tooltip": "",
      "tag": "",
      "style": 0,
      "visible": true,
      "enabled": false,
      "face": null
    }
  ],
  "shapes": [
    {
      "class": "SHOCKWAVEFLASH.SHOCKWAVEFLASH.1",
      "left": 34,
      "top": 57.5,
      "width": 330,
      "height": 240,
      "properties": {
        "Movie": "FLVPLAYER.SWF?FILE=CLIP.FLV",
        "EmbedMovie": false,
        "Base": "."
      }
    }
  ],
  "saves": 1,
  "connected": true,
  "disconnected": false
}
)");
}

}  // namespace
