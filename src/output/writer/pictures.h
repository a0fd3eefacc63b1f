#pragma once

#include <string>

#include "run/input/records.h"

/// The pictures that the host supplies as files.
namespace tolmar {

/// The files of an item's 2-D and 3-D picture, which lie beside the job's work files.
struct ItemPictures {
    ItemPictures(const std::string& workFilePrefix, const input::SItem& item);

    std::string skizze2d;
    std::string skizze3d;
};

/// Inserts the file into the report when its switch is 1.
void InsertPicture(int onOff, const std::string& fileName);

/// Inserts the picture that the key of "input/steu" names, when its switch is 1. A key that names
/// no file leaves the line of a missing picture with the key in place of the name.
void InsertSteuPicture(int onOff, const std::string& fileName, const char* key);

}  // namespace tolmar
