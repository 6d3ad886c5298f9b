// The words of the score service's protocol.
#pragma once

#include <string_view>

namespace brakkovar {

struct KeyDefine {
  using Word = std::string_view;

  // Keys of a query
  static constexpr Word requestKeyFunction = "f";
  static constexpr Word requestKeyNick = "n";
  static constexpr Word requestKeyEmail = "ema";
  static constexpr Word requestKeyGameId = "gid";
  static constexpr Word requestKeyToken = "t";
  static constexpr Word requestKeyScore = "s";
  static constexpr Word requestKeyData = "dt";
  static constexpr Word requestTotalData = "rtd";
  static constexpr Word requestKeyCPID = "cpid";
  static constexpr Word jKeyLogType = "lt";
  static constexpr Word jKeyLogLevel = "ll";

  // Function codes
  static constexpr Word fGetTop3 = "t3";
  static constexpr Word fGetTopWarZone = "twz";
  static constexpr Word fGetRandomUserInGame = "ruig";
  static constexpr Word fRegister = "r";
  static constexpr Word fAddScore = "as";
  static constexpr Word fUpdateInfo = "ud";
  static constexpr Word fStartPlayGame = "spg";
  static constexpr Word fLogLevel = "fll";

  // Keys of a reply, and the code that ends a login
  static constexpr Word retResult = "rr";
  static constexpr Word retCode = "rc";
  static constexpr Word retData = "data";
  static constexpr Word codeInvalidToken = "iv";

  // Keys of a payload
  static constexpr Word jKeyToken = "t";
  static constexpr Word jKeyTop = "top";
  static constexpr Word jKeyNick = "n";
  static constexpr Word jKeyNode = "node";
  static constexpr Word jKeyScore = "s";
  static constexpr Word jKeyData = "d";
  static constexpr Word jKeyTop3 = "t3";
  static constexpr Word jKeyMessage = "msg";
};

}  // namespace brakkovar
