#pragma once

// A price less the seller's commission, at the remote-configuration rate "product_commission"
// (a percentage) read anew at every call: the rate can change while the program runs.
double priceAfterCommission(double price);
