/*
 * Hands the SalesKinds list to bindKinds with the caller's model definition.
 */
#include "database/objectbox/SalesKinds.h"
#include "database/objectbox/StoreModel.h"

namespace objectbox {

void bindSalesKinds(objectstore::ModelDefinition &definition)
{
    bindKinds(definition, SalesKinds {});
}

} // namespace objectbox
