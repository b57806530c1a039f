#pragma once

#include <stdexcept>
#include <string>

namespace objectstore {

// Every failure of the store library is thrown as one of these. Asynchronous
// operations carry the same exception to the awaiting coroutine.
class StoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A read position, length or value outside what the record can hold: a
// damaged record, or a date beyond the range of dates.
class RecordRangeError : public StoreError
{
public:
    using StoreError::StoreError;
};

// Stored text that is not valid UTF-8.
class RecordDecodeError : public StoreError
{
public:
    using StoreError::StoreError;
};

// The model given at open does not agree with the model stored in the folder.
class ModelMismatchError : public StoreError
{
public:
    using StoreError::StoreError;
};

// The store was used after close() or before it was opened.
class StoreClosedError : public StoreError
{
public:
    using StoreError::StoreError;
};

} // namespace objectstore
