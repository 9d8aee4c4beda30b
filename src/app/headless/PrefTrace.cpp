/*
 * Appends each saved store write to a text file as one escaped line. Open comes first; after that
 * OnWrite may run on several threads, with the mutex keeping lines whole and guarding the failure
 * flag that ok() reads. The destructor closes the file.
 */
#include "app/headless/PrefTrace.h"

#include <cerrno>
#include <cstring>

namespace sf::app {

bool PrefTrace::Open(const std::filesystem::path& file, std::string* error) {
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) {
        *error = "cannot write prefs trace " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

PrefTrace::~PrefTrace() {
    if (file_) std::fclose(file_);
}

std::string PrefTrace::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            // The escape sign is itself escaped, so a backslash followed by t in a value reads
            // differently from a tab.
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

std::string_view PrefTrace::TypeName(PrefStore::Entry::Type type) {
    switch (type) {
        case PrefStore::Entry::Type::Int: return "int";
        case PrefStore::Entry::Type::Float: return "float";
        case PrefStore::Entry::Type::String: return "string";
        case PrefStore::Entry::Type::Deleted: return "deleted";
    }
    return "?";
}

std::string PrefTrace::Line(const PrefStore::Entry& entry) {
    // The raw tabs added here are the only ones in the line, so splitting on them gives exactly
    // three fields.
    return Escape(entry.key) + "\t" + std::string(TypeName(entry.type)) + "\t" + Escape(entry.value);
}

void PrefTrace::OnWrite(const PrefStore::Entry& entry) {
    // Only what the file acknowledged: the trace is checked against it.
    if (!entry.saved) return;
    const std::string line = Line(entry) + "\n";
    std::lock_guard lock(mutex_);
    if (!file_) return;
    // The flag is never reset: one short write or failed flush makes ok() false for good.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) failed_ = true;
}

bool PrefTrace::ok() const {
    std::lock_guard lock(mutex_);
    return !failed_;
}

}  // namespace sf::app
