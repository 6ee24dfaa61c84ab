// Reading the puzzle files: one puzzle per line, a faulty line (unreadable, or no Sudoku) skipped
// with one log line.
#include "su_sudoku.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/log.h"

namespace {
constexpr size_t kSquares = 81;
constexpr size_t kNone = std::u16string_view::npos;

// One line of a file, cut at its first two commas as it was scanned.
struct Line {
    std::u16string_view givens, solution;
    bool twoFields;
};

// Why a line cannot be read.
std::string LineFault(const Line& line) {
    if (!line.twoFields) return "fewer than two fields";
    if (line.givens.size() < kSquares) return "givens shorter than 81 characters";
    if (line.solution.size() < kSquares) return "solution shorter than 81 characters";
    for (size_t i = 0; i < kSquares; ++i)
        if (line.solution[i] < u'0' || line.solution[i] > u'9')
            return "solution character " + std::to_string(i + 1) + " is not a digit";
    return "unreadable";
}

// Why a solution of digits is no solved Sudoku, or its givens do not agree with it; empty when
// it is one. A line that failed this could be dealt but never won.
std::string GridFault(const Line& line) {
    uint16_t rows[9] = {}, columns[9] = {}, boxes[9] = {};
    for (size_t i = 0; i < kSquares; ++i) {
        const unsigned digit = static_cast<unsigned>(line.solution[i]) - u'0';
        const uint16_t bit = static_cast<uint16_t>(1u << digit);
        rows[i / 9] |= bit, columns[i % 9] |= bit, boxes[i / 27 * 3 + i % 9 / 3] |= bit;
    }
    constexpr uint16_t kAll = 0x3FE;  // 1 to 9, each once: nine squares with nine digits
    const char* names[] = {"row", "column", "box"};
    const uint16_t* groups[] = {rows, columns, boxes};
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 9; ++k)
            if (groups[g][k] != kAll)
                return "the solution is no Sudoku (" + std::string(names[g]) + " " +
                       std::to_string(k + 1) + " does not hold 1 to 9)";
    for (size_t i = 0; i < kSquares; ++i) {
        const char16_t given = line.givens[i];
        if (given >= u'1' && given <= u'9' && given != line.solution[i])
            return "given " + std::to_string(i + 1) + " disagrees with the solution";
    }
    return {};
}

void Skipped(Log* log, std::string_view resourceName, size_t lineNumber, const std::string& why) {
    if (log)
        log->Write(std::string(resourceName.empty() ? "Sudoku list" : resourceName) + " line " +
                   std::to_string(lineNumber) + ": skipped, " + why);
}

void ReadLine(const Line& line, size_t lineNumber, std::vector<Sudoku>& sudokuList, Log* log,
              std::string_view resourceName) {
    // Squares are filled and the digits checked in one pass; a bad digit takes the puzzle back.
    const bool fits =
        line.twoFields && line.givens.size() >= kSquares && line.solution.size() >= kSquares;
    if (fits) {
        Sudoku& sudoku = sudokuList.emplace_back();
        unsigned notDigit = 0;
        for (size_t i = 0; i < kSquares; ++i) {
            const unsigned digit = static_cast<unsigned>(line.solution[i]) - u'0';
            notDigit |= digit > 9;
            sudoku.squares_[i].number_ = static_cast<int>(digit);
            sudoku.squares_[i].locked_ = line.givens[i] != u'.';
        }
        std::string fault = notDigit ? LineFault(line) : GridFault(line);
        if (fault.empty()) return;
        sudokuList.pop_back();
        Skipped(log, resourceName, lineNumber, fault);
        return;
    }
    Skipped(log, resourceName, lineNumber, LineFault(line));
}

// Whether any of the four characters at `p` is a comma or below it (as line ends are), tested
// in one 64-bit word: a lane below 0x2D borrows into its top bit. A borrow can only spill into
// the lanes above a true hit, so the answer is exact.
bool AnyAtOrBelowComma(const char16_t* p) {
    uint64_t x;
    std::memcpy(&x, p, sizeof x);
    constexpr uint64_t kLanes = 0x0001000100010001ull;
    return ((x - kLanes * 0x2D) & ~x & kLanes * 0x8000) != 0;
}
}  // namespace

void Sudoku::LoadSudokuListFromFile(std::u16string_view file, std::vector<Sudoku>& sudokuList,
                                    Log* log, std::string_view resourceName) {
    const char16_t* text = file.data();
    const size_t size = file.size();
    size_t lineNumber = 1;
    for (size_t pos = 0; pos < size;) {
        // One pass over the line finds its end and its first two commas. Every character that
        // matters here sorts at or below the comma, and digits and dots above it, so runs of a
        // puzzle's characters are passed over four at a time: the files are read whenever the
        // scene opens.
        size_t end = pos, first = kNone, second = kNone;
        for (; end < size; ++end) {
            while (end + 4 <= size && !AnyAtOrBelowComma(text + end)) end += 4;
            if (end == size) break;
            const char16_t c = text[end];
            if (c > u',') continue;
            if (c == u'\r' || c == u'\n') break;
            if (c == u',') {
                if (first == kNone)
                    first = end;
                else if (second == kNone)
                    second = end;
            }
        }
        if (end > pos) {
            Line line{file.substr(pos, (first == kNone ? end : first) - pos), {}, first != kNone};
            if (line.twoFields)
                line.solution =
                    file.substr(first + 1, (second == kNone ? end : second) - first - 1);
            ReadLine(line, lineNumber, sudokuList, log, resourceName);
        }
        if (end < size) {
            // CR LF ends one line; a lone CR or LF ends one too.
            if (text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n') ++end;
            ++lineNumber;
        }
        pos = end + 1;
    }
}
