#pragma once

#include <memory>

class ProgramServices;

// Every service the views' own objects may ask for, each as the program's
// one instance of it: the set start-up hands the window's engine, and a test
// the engine of the component it loads.
std::shared_ptr<ProgramServices> programServices();
