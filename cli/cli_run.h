// quillbox-cli as a function: arguments and standard input in, standard output and error out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_lease.h"

namespace qb {

// Returns the exit status: 0 success, 1 failure of the operation (or a cancelled expansion),
// 2 usage error.
int RunCli(const std::vector<std::string>& args, std::string_view input, std::string& out,
           std::string& err);

// The same with standard output written as it is made: a line operation writes its result while
// it runs, never holding it whole. write may throw (a full disk); the exception propagates.
int RunCli(const std::vector<std::string>& args, std::string_view input,
           const std::function<void(std::string_view)>& write, std::string& err);
// The same on a leased input, which an operation that copies it early lets go once it has.
int RunCli(const std::vector<std::string>& args, TextLease& input,
           const std::function<void(std::string_view)>& write, std::string& err);

// The same on a leased input of the caller's that is not needed again, whose bytes start at
// writable: an operation converts it where it lies, without memory of the input's size beside
// it, and the layout lets it go once it has copied it.
int RunCliInPlace(const std::vector<std::string>& args, TextLease& input, char* writable,
                  const std::function<void(std::string_view)>& write, std::string& err);

}  // namespace qb
