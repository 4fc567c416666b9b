#pragma once

#include <string>
#include <vector>

#include "common/insert_request.h"
#include "dialog/preparation/page_values.h"
#include "dialog/preparation/preparation.h"

// The name a picture takes in the album folder: "Pic", its place in the list counting
// from 1 without leading zeros, and its own extension as spelled (Pic1.jpg, Pic10.JPEG).
std::string AlbumPictureName(const std::string& picture_path, int number, unsigned code_page);

// The text of "images.xml" before its conversion: one line per picture name, in order,
// between "<images>" and "</images>", every line ended by CR LF.
std::string PictureListText(const std::vector<std::string>& picture_names);

// Makes the next free "Images###" folder in the presentation folder with the pictures,
// their list and the music, writes the template "Album", then fills in `staged`; on a
// stop `staged` must be thrown away.
OkResult Prepare(const AlbumPage& page, Preparation& prep, TInsertRequest& staged);
