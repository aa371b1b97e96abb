#pragma once

#include <deque>
#include <vector>

namespace pelmaro {

// What a worker of a batch is to do next.
struct BatchTask {
  enum class Kind {
    file,  // read file `file`: its outcome, or the pages it turns out to have
    page,  // read page `page` of document `file`
    wait,  // nothing to hand out yet, but a file being opened may add pages
    done,  // nothing is left to hand out
  };
  Kind kind = Kind::done;
  int file = 0;
  int page = 0;

  friend bool operator==(const BatchTask&, const BatchTask&) = default;
};

// Decides the order of a batch's work: the pages of documents already opened
// before the next file, so that a document's pages are shared out among the
// workers and finish together instead of one worker reading them all; files
// in the order given; and a worker waits, rather than stopping, while a file
// taken by another may still turn out to have pages. It also keeps the
// batch's progress: a step per file, and per page once a document is opened.
// It holds no lock of its own: the caller guards it.
class BatchSchedule {
 public:
  explicit BatchSchedule(int files);

  BatchTask next();

  // File `file`, handed out by next(), has its outcome.
  void fileRead(int file);
  // File `file` is a document of `pages` pages (at least one) to hand out.
  void documentOpened(int file, int pages);
  // A page of document `file` is read; true when it was its last one, so
  // that the document's outcome can be made.
  bool pageRead(int file);

  int done() const { return done_; }
  int total() const { return total_; }

 private:
  struct Document {
    int file = 0;
    int pages = 0;
    int nextPage = 0;
  };

  const int files_;
  int nextFile_ = 0;
  int opening_ = 0;                 // files handed out without an answer yet
  std::deque<Document> documents_;  // with pages still to hand out
  std::vector<int> pagesLeft_;      // per file: pages not yet read
  int done_ = 0;
  int total_ = 0;
};

}  // namespace pelmaro
