# The rows picked on the workflow list frame (expenses, promotions, the
# income statement).
target_sources(quorvel_controllers PRIVATE PickedRows.h)
