/*
 * Reads password records and password text with a byte limit, and writes records, tile dumps or
 * any bytes. Each write goes either to a named file through the data-file helpers or, for "-", to
 * the given stream. Every failure becomes a CliRejection whose line names the file through
 * DisplayName and adds the system's reason where one is known. Reads take one byte more than
 * allowed, so longer input is caught without reading the rest of it. Error codes come from the
 * DescriptorInput or DescriptorOutput buffer when the stream uses one.
 */
#include "cli/CliIo.h"

#include <unistd.h>

#include <QString>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>

#include "cli/CliOptions.h"
#include "cli/DescriptorInput.h"
#include "cli/DescriptorOutput.h"
#include "sources/DataFile.h"
#include "sources/FileAccess.h"

namespace velmara {

namespace {

QString ToQString(const std::string& path) {
  return QString::fromStdString(path);
}

// Reads up to `limit` bytes; fewer only at the end of the stream. A failed
// read is named with the system's reason when `in` reads a DescriptorInput.
std::string ReadAtMost(std::istream& in, std::size_t limit) {
  // The buffer starts at `limit` bytes and is then cut to gcount(), so a short stream gives a
  // shorter string with no trailing NUL padding.
  std::string bytes(limit, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(limit));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // This is checked before in.bad(), so the descriptor's own error text takes the place of the
  // general line.
  if (const auto* input = dynamic_cast<const DescriptorInput*>(in.rdbuf());
      input && input->error() != 0)
    throw CannotRead(kStdStream, std::strerror(input->error()));
  if (in.bad()) throw CliRejection("velmara-pw: cannot read standard input");
  return bytes;
}

std::string WrongSize(const std::string& name) {
  return "velmara-pw: " + DisplayName(name) + " is not a password data file (it must be exactly " +
         std::to_string(kPasswordDataSize) + " bytes)";
}

CliRejection CannotWrite(const std::string& name, const QString& reason) {
  return CliRejection("velmara-pw: cannot write " + DisplayName(name) + ": " +
                      reason.toStdString());
}

const DescriptorOutput* DescriptorOf(const std::ostream& out) {
  return dynamic_cast<const DescriptorOutput*>(out.rdbuf());
}

}  // namespace

std::string DisplayName(const std::string& name) {
  if (name == kStdStream) return "standard input";
  std::string shown = "'";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes and DEL become \xHH (a newline becomes \x0A), and bytes from 0x80 upward pass
    // unchanged. The five-byte buffer holds the four characters plus the terminator.
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  return shown + "'";
}

CliRejection CannotRead(const std::string& name, const std::string& reason) {
  return CliRejection("velmara-pw: cannot read " + DisplayName(name) + ": " + reason);
}

TPasswordData ReadRecord(const std::string& name, std::istream& in) {
  TPasswordData data{};
  if (name == kStdStream) {
    // One byte past the record is read. Exactly kPasswordDataSize bytes means the input ended
    // there, and kPasswordDataSize + 1 means it is longer and is refused without reading further.
    const std::string bytes = ReadAtMost(in, kPasswordDataSize + 1);
    if (bytes.size() != kPasswordDataSize) throw CliRejection(WrongSize(name));
    std::memcpy(&data, bytes.data(), kPasswordDataSize);
    return data;
  }
  QString reason;
  // For Unreadable, the switch falls through to CannotRead with the reason that LoadDataFile
  // filled in.
  switch (LoadDataFile(ToQString(name), data, &reason)) {
    case DataFileStatus::Loaded:
      return data;
    case DataFileStatus::WrongSize:
      throw CliRejection(WrongSize(name));
    case DataFileStatus::Unreadable:
      break;
  }
  throw CannotRead(name, reason.toStdString());
}

std::string ReadPasswordText(std::istream& in) {
  // The same limit plus one: getting kMaxPasswordTextBytes + 1 bytes back proves the text is
  // longer than allowed.
  std::string text = ReadAtMost(in, kMaxPasswordTextBytes + 1);
  if (text.size() > kMaxPasswordTextBytes)
    throw CliRejection("velmara-pw: password text on standard input is longer than " +
                       std::to_string(kMaxPasswordTextBytes) + " bytes");
  return text;
}

void WriteBytes(std::ostream& out, std::span<const std::uint8_t> bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // The stream is flushed before it is tested, so a write error still held in its buffer shows up
  // here as a CliRejection.
  out.flush();
  if (!out) throw CliRejection(OutputFailure(out));
}

void WriteOutput(const std::string& name, std::span<const std::uint8_t> bytes, std::ostream& out) {
  if (name == kStdStream) {
    WriteBytes(out, bytes);
    return;
  }
  QString reason;
  const QByteArrayView view(reinterpret_cast<const char*>(bytes.data()),
                            static_cast<qsizetype>(bytes.size()));
  // Files go through WriteWholeFile, and its reason text ends up in the message.
  if (!WriteWholeFile(ToQString(name), view, &reason)) throw CannotWrite(name, reason);
}

void WriteRecord(const std::string& name, const TPasswordData& data, std::ostream& out) {
  WriteOutput(name, {reinterpret_cast<const std::uint8_t*>(&data), kPasswordDataSize}, out);
}

void WriteTiles(const std::string& name, std::span<const std::uint8_t, kMaxTiles> tiles,
                std::ostream& out) {
  WriteOutput(name, tiles, out);
}

std::string OutputFailure(const std::ostream& out) {
  std::string line = "velmara-pw: cannot write standard output";
  if (const DescriptorOutput* output = DescriptorOf(out); output && output->error() != 0)
    line += ": " + std::string(std::strerror(output->error()));
  return line;
}

bool WritesToTerminal(const std::ostream& out) {
  const DescriptorOutput* output = DescriptorOf(out);
  // This is false for any stream that has no DescriptorOutput buffer, such as a string stream.
  return output && ::isatty(output->descriptor()) == 1;
}

}  // namespace velmara
