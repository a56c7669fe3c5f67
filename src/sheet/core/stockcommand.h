#pragma once
// The label products on the command line: "--list-stock [TEXT]" prints the products, one a line,
// and "--stock BRAND PART" names the product an export or a merge is printed on.
#include "platform/core/commandline.h"
#include "sheet/core/labelregistry.h"

// Lists the products whose name or description hold every word of the free argument (all
// products without one). Files of products that could not be read are named on `err`.
int runListStockCommandLine(const CommandLine& line, QTextStream& out, QTextStream& err);

// The product --stock names in `registry`; throws CommandLineError naming the closest products
// when there is none of that name, and when --stock comes with an option that sets the page
// itself (--layout, --page, --margins, --landscape).
const LabelProduct& stockProductOf(const CommandLine& line, const LabelRegistry& registry);

// The largest --start of a page whose number of copies is known only once the sheet is read.
constexpr int kMaxStartPosition = 10000;

// --start N: the first label to print on, 1 to `positions`; 1 without the option.
int startPositionOf(const CommandLine& line, int positions);

// The registry's warnings, one a line, on `err`.
void reportLabelWarnings(const LabelRegistry& registry, QTextStream& err);
