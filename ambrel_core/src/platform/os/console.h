#pragma once

#ifdef _WIN32

namespace ambrel::os {

// A program of the GUI subsystem starts without usable standard streams.
// Attaches to the console of the process that started this one (a command
// prompt) and points stdout and stderr at it; false when there is none.
bool attachParentConsole();

// Makes a console of the process's own and points stdout and stderr at it;
// for a start under a debugger. False when no console could be made.
bool openDebugConsole();

// The main thread's COM apartment (single-threaded) for the lifetime of the
// object. Made before and destroyed after everything that may use COM, so the
// apartment is released on every way out.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

  // False when COM refused the apartment (say, the thread was already in a
  // multi-threaded one); the destructor then leaves COM alone.
  bool initialised() const { return initialised_; }

 private:
  bool initialised_;
};

}  // namespace ambrel::os
#endif
