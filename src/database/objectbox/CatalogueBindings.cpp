/*
 * Hands the caller's model definition to bindKinds with the catalogue's type list.
 */
#include "database/objectbox/CatalogueKinds.h"
#include "database/objectbox/StoreModel.h"

namespace objectbox {

void bindCatalogueKinds(objectstore::ModelDefinition &definition)
{
    bindKinds(definition, CatalogueKinds {});
}

} // namespace objectbox
