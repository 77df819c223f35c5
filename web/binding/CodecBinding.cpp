// The codec alone, on a record the caller hands in: the password of a type
// made from it, and a password text read back into a copy of it. The page
// itself goes through the workflow; this is what its figures time (making
// and reading a Gold password, the call and the string included) and what
// the binding's tests hold against velmara-pw --raw.
#include <emscripten/bind.h>

#include <cstring>
#include <string>

#include "codec/Password.h"
#include "web/binding/BindingSupport.h"

namespace velmara::web {

namespace {

using emscripten::val;

class Codec {
 public:
  // `record`: the 2,608 bytes of a party record; any other size gives the
  // all-zero record.
  explicit Codec(const val& record) {
    const std::vector<std::uint8_t> bytes = BytesOf(record);
    if (bytes.size() == kPasswordDataSize) std::memcpy(&data_, bytes.data(), kPasswordDataSize);
  }
  // The password of `type` (0 Gold, 1 Silver, 2 Bronze); empty for another type.
  val make(int type) {
    if (!IsKnownPasswordType(type)) return JsString({});
    return JsString(encoder_.MakePassword(static_cast<TPasswordType>(type), data_));
  }
  // The decoder's message for `text` read as `type` into a copy of the
  // record; empty when it is accepted.
  std::string read(int type, const std::string& text) {
    TPasswordData copy = data_;
    return DecodeMessage(decoder_.DecodePassword(static_cast<TPasswordType>(type), text, copy));
  }

 private:
  TPasswordData data_{};
  TVelmaraPasswordEncoder encoder_;
  TVelmaraPasswordDecoder decoder_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(velmara_codec) {
  emscripten::class_<Codec>("Codec")
      .constructor<const val&>()
      .function("make", &Codec::make)
      .function("read", &Codec::read);
}

}  // namespace velmara::web
