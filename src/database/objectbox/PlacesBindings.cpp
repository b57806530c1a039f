#include "database/objectbox/PlacesKinds.h"
#include "database/objectbox/StoreModel.h"

namespace objectbox {

void bindPlacesKinds(objectstore::ModelDefinition &definition)
{
    bindKinds(definition, PlacesKinds {});
}

} // namespace objectbox
