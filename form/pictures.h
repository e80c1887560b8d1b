#pragma once

#include <memory>

#include "platform/picture.h"

// The program's pictures, read from the resources folder on first use and kept for the run.
// Each gives nothing while its file cannot be read, and tries again at its next call.
namespace global {

std::shared_ptr<platform::Picture> aereob();
std::shared_ptr<platform::Picture> autob();
std::shared_ptr<platform::Picture> casab();
std::shared_ptr<platform::Picture> euro2b();
std::shared_ptr<platform::Picture> naveb();
std::shared_ptr<platform::Picture> InfoTributino();
std::shared_ptr<platform::Picture> cavallob();
std::shared_ptr<platform::Picture> polizzab();
std::shared_ptr<platform::Picture> waiterb();

}  // namespace global
