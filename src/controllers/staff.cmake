# A reply caught for the branches', the staff's and the stocks' forms.
target_sources(quorvel_controllers PRIVATE CaughtReply.h)
